#pragma once
// The steps of a merge: probing the files, reading each table, and moving the variables that
// occur often enough into the merged state. Each failing step returns the message to show.
#include <string>

#include "merge/core/MergeState.h"
#include "entries/graddat_api.h"

namespace merge {

struct Probe {
  int samples = 0;
  int variables = 0;
  std::string warning;  // what the reader passed over (text past the labels of a line), or ""
};

// Empty on success; a message, or "" with `silent` set when the label room cannot be made.
std::string probeDataFile(GradDatDEntry reader, const std::string& path, Probe& probe, bool& silent);

// Reads table `index` (from 0) with the sizes of the state; the first table gives the sample
// names, later ones are checked against them when `checkNames` is set.
std::string readTable(GradDatDEntry reader, const std::string& path, int index, bool checkNames, MergeState& state,
                      ReadTable& table);

// Keeps the variables with at least `minOccurrences` values above 0, in any units (all when it
// is 0). A
// name in use already is numbered ("pH#2", within the 8 characters of a label).
void appendFrequentVariables(MergeState& state, ReadTable& table, int minOccurrences);

}  // namespace merge
