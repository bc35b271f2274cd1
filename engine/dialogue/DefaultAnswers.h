#pragma once
// The engine's own answers to the questions of its dialogue that shape an analysis: the long
// dialogue offers them, the short dialogue takes them without asking (unless the
// initialization file gives others). The front-end reads a short-dialogue CON file with the
// same answers, so that the file is one analysis in both programs.
namespace engine::defaults {

inline constexpr int kLinearScaling = 2;    // correlation biplot
inline constexpr int kUnimodalScaling = 2;  // species scores are weighted means of sample scores
inline constexpr int kSpeciesCentring = 1;  // centred by species
inline constexpr int kSampleCentring = 0;   // none by samples
// None, in both builds: a blank answer means one analysis whoever replays the file.
inline constexpr int kDownweighting = 0;

}  // namespace engine::defaults
