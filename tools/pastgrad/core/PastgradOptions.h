#pragma once
// The options of the clipboard import, kept in the profile file "Pastgrad.ini", section
// "Options", each 0 or 1.
#include <QString>

#include "files/Outcome.h"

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
// Writes every option, or with `before` only those that differ from it: a profile that could not
// be read must not get the initial options over its own. A failure to write the profile file
// carries the reason.
platform::Outcome writeOptions(platform::ProfileFile& profile, const PastgradOptions& options,
                               const PastgradOptions* before = nullptr);

}  // namespace pastgrad
