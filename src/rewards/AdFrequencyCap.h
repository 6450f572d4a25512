#pragma once

#include "platform/services/AdServer.h"

/// Sets the house networks' frequency cap from the settings store: `AdCapSeconds` between two
/// full-screen promotions, and `AdFirstRunGraceSeconds` of grace when this is the first run on
/// the data folder. The first run is the one that finds neither an earlier run's mark
/// (`FirstRunStarted`) nor progress from before the mark existed (`loadfirsttime`); it marks
/// itself at once, so a run that ends early does not hand its grace to the next. A value out of
/// range is logged, naming the settings file, and its default used.
void ApplyAdFrequencyCap(engine::AdServerSettings& settings);
