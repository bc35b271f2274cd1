/*
 * Holds the failure texts in one place, as constants where the wording is fixed and as functions
 * where numbers or a caught reason are worked in.
 */
#pragma once
// The texts with which a call of the reader libraries fails besides those of reading the
// file itself.
#include <string>

namespace readerentry::messages {

inline constexpr const char* kIncorrectCall = "Incorrect call to GRADDATC";
inline constexpr const char* kCouplets = "Number of couplets must be smaller than 100";
inline constexpr const char* kTooManyWithInteractions = "Too many variables+interactions in data";
inline constexpr const char* kNegativeInteractions = "Negative number of interaction variables";
inline constexpr const char* kDataSpace = "Data space exhausted reading data";
inline constexpr const char* kNoWorkArray = "Out of data space reading file";
inline constexpr const char* kTooManyBlocks = "Covariables specify more than 1000 of blocks";
inline constexpr const char* kSampleLabelRoom = "Too many samples for the label arrays";
inline constexpr const char* kVariableLabelRoom = "Too many variables for the label arrays";
// Used for two different arrays: the presence flags, when a row's number exceeds them, and the
// block numbers, when the highest sample does.
inline constexpr const char* kSampleArrayRoom = "Too many samples for the sample arrays";

// Both numbers count from 1: interaction 2 with factor 7 in a file of 5 variables gives
// "Interaction variable 2 names variable 7, not one of 1 to 5".
inline std::string interactionFactor(int interaction, int factor, int nVariables) {
  return "Interaction variable " + std::to_string(interaction) + " names variable " + std::to_string(factor) +
         ", not one of 1 to " + std::to_string(nVariables);
}
inline std::string unexpected(const char* what) { return std::string("Failed reading the data file: ") + what; }

}  // namespace readerentry::messages
