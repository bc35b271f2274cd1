/*
 * Moves the options between the struct and the profile through one table of key names and member
 * pointers, so reading and writing cannot disagree on a key.
 */
#include "pastgrad/core/PastgradOptions.h"

#include "files/Outcome.h"
#include "settings/ProfileFile.h"

namespace pastgrad {
namespace {

const QString kSection = QStringLiteral("Options");

struct Key {
  const char* name;
  bool PastgradOptions::*option;
};
constexpr Key kKeys[] = {{"NoVarNames", &PastgradOptions::noVarNames},
                         {"NoSamNames", &PastgradOptions::noSamNames},
                         {"UseCondensed", &PastgradOptions::useCondensed},
                         {"Swap", &PastgradOptions::swap}};

}  // namespace

PastgradOptions readOptions(const platform::ProfileFile& profile) {
  PastgradOptions options;
  // A missing key reads as 0, so off; any other number than 0 turns the option on.
  for (const Key& key : kKeys) options.*key.option = profile.readInt(kSection, key.name, 0) != 0;
  return options;
}

platform::Outcome writeOptions(platform::ProfileFile& profile, const PastgradOptions& options,
                               const PastgradOptions* before) {
  // If before has only swap off and options has it on, Swap=1 is the one key written.
  for (const Key& key : kKeys)
    if (!before || before->*key.option != options.*key.option)
      profile.writeInt(kSection, key.name, options.*key.option ? 1 : 0);
  return profile.save();
}

}  // namespace pastgrad
