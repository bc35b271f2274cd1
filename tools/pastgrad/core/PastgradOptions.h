#pragma once
// The options of the clipboard import, kept in the profile file "Pastgrad.ini", section
// "Options", each 0 or 1.
#include <QString>

#include "Outcome.h"

namespace platform {
class ProfileFile;
}

namespace pastgrad {

struct PastgradOptions {
  bool noVarNames = false;    // generate the variable labels
  bool noSamNames = false;    // generate the sample labels
  bool useCondensed = false;  // save in condensed format
  bool swap = false;          // each column is a sample
};

inline const QString kProfileFileName = QStringLiteral("Pastgrad.ini");

PastgradOptions readOptions(const platform::ProfileFile& profile);
// A failure to write the profile file carries the reason.
platform::Outcome writeOptions(platform::ProfileFile& profile, const PastgradOptions& options);

}  // namespace pastgrad
