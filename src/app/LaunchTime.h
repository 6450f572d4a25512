#pragma once

/// When the game was started, for the start-up figure: the moment the launching script gives in
/// RIDGEFLIP_LAUNCHED_AT (nanoseconds of the system clock since 1970, taken just before it
/// started the game), or else the start of `main()`.
void MarkLaunch();
/// Milliseconds from the launch to now.
double MillisecondsSinceLaunch();
