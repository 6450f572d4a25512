#pragma once

#include <string>

/// The longest bail-out of a level (metres): the `Simple` table's record, whatever the mode.
float BailoutRecord(int level);
/// Stores a new longest bail-out in the level's record (written to the save file).
void SetBailoutRecord(int level, float metres);
/// A distance as the HUD shows it: one decimal and a metre sign ("12.3m").
std::string BailoutText(float metres);
