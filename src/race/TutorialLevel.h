#pragma once

class GameManager;

/// Whether this race is a tutorial: a `Simple` race on a level the `Simple` table marks as a
/// tutorial. Other modes never are, so their clocks and fuel always run.
bool IsTutorialRace(const GameManager& race);
