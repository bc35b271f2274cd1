/*
 * Implements a group of species or samples: a list of item numbers plus definition_, which says
 * whether the members are undefined, chosen, or the result of a rule whose number it holds. Init
 * comes first, because it sets the item type that the captions and item lookups depend on. Members
 * then come from a dialog, a rule, other groups or imported text, and definition_ is set to match.
 * The project's item numbers from rules::ItemsOfType are the reference for complement, import,
 * classification and the coverage test.
 */
#include "project/selections/ObjectsGroup.h"

#include <algorithm>

#include "project/archive/Archive.h"
#include "project/imports/SolInfo.h"
#include "project/ProjectLog.h"
#include "project/selections/ClassInfo.h"
#include "project/selections/GroupRules.h"
#include "project/selections/SelectionDialogs.h"
#include "project/selections/SelectionProject.h"
#include "project/selections/TextPieces.h"
#include "text/TextLetters.h"

namespace grapher {
namespace {

const char* const kIncorrectGroupFormat = "Error reading group definition: incorrect format\r\n";

// Returns false so that a caller can log the reason and give up in one statement.
bool Fail(ProjectLogSink& log, const std::string& message) {
  AddToProjectLog(log, message, kLogFailure);
  return false;
}

}  // namespace

bool ObjectsGroup::IsRuleApplicable(int, const SelectionProject&) const { return false; }

// Reports failure and leaves the values and the range as the caller passed them.
bool ObjectsGroup::ComputeRuleValues(int, const SelectionProject&, std::vector<float>&, float&, float&, int) const {
  return false;
}

bool ObjectsGroup::Extent(const std::vector<float>& values, float& min, float& max) {
  if (values.empty()) return false;
  // Both ends start from the first value, not from zero, so a range lying wholly above or below
  // zero comes out right. Empty input returns earlier and leaves both untouched.
  min = max = values[0];
  for (float v : values) {
    if (v > max)
      max = v;
    else if (!(v >= min))
      min = v;
  }
  return true;
}

// Reads itemType_, which must be set before the call. It ties the list to the label and index
// variables of that type in the solution, where ReadListItems later looks them up.
void ObjectsGroup::SetCaptions(const SelectionProject& project) {
  const SolInfo& sol = project.GetSolInfo();
  const bool species = itemType_ == 0;
  const std::string word = species ? "species" : "samples";
  ObjectsList::Init(species ? sol.speciesLabelsId : sol.sampleLabelsId,
                     sol.indexVariablePerItem[species ? SolInfo::kSpec : SolInfo::kSamp], "Group of " + word,
                     "Select " + word + " to become group members", "Not selected " + word, "Selected " + word);
}

bool ObjectsGroup::Init(const SelectionProject& project, int itemType, const std::string& name) {
  itemType_ = itemType;
  name_ = name;
  definition_ = kUndefined;
  // The fields are stored before the test, so a refused group keeps its bad type and stays
  // undefined. ExportText and CreateClassification turn such a group away.
  if (itemType != 0 && itemType != 1) return false;
  SetCaptions(project);
  return true;
}

bool ObjectsGroup::SelectMembers(const SelectionProject& project, SelectionDialogs& dialogs) {
  if (definition_ >= kFirstRule && definition_ <= kLastRule &&
      !dialogs.AskYesNo("This operation will cancel usage of the rule\r\non which is this group based!\r\n Do you want "
                        "to continue?",
                        0))
    return false;
  ruleVariableId_ = -1;
  const bool ok = dialogs.EditMembers(*this, project);
  // The group counts as chosen only once the dialog is accepted.
  if (ok) definition_ = kChosen;
  return ok;
}

bool ObjectsGroup::DefineByRule(const SelectionProject& project, SelectionDialogs& dialogs) {
  return dialogs.DefineGroupByRule(*this, project);
}

void ObjectsGroup::SetRuleDefinition(int rule, float from, float to, int ruleVariableId, const std::vector<int>& members) {
  rangeFrom_ = from;
  rangeTo_ = to;
  definition_ = rule;
  // Only rules 14 to 16 refer to a variable. For another rule the id is dropped, so rule 7 stores
  // -1 whatever is passed.
  ruleVariableId_ = rule >= 14 && rule <= 16 ? ruleVariableId : -1;
  SetMembers(members);
}

bool ObjectsGroup::Combine(const ObjectsGroup& a, const ObjectsGroup& b, int mode) {
  int largest = 0;
  for (const ObjectsGroup* g : {&a, &b})
    for (int m : g->GetMembers()) largest = std::max(largest, m);
  std::vector<int> members;
  // Walking the numbers upward gives ascending members without duplicates, whatever the order in
  // the sources. From 5, 2 and 2, 9 the overlap is 2 and the union 2, 5, 9.
  for (int item = 0; item <= largest; ++item) {
    const bool inA = a.Contains(item);
    const bool inB = b.Contains(item);
    if (mode == 1 ? inA && inB : inA || inB) members.push_back(item);
  }
  // Replaced only after the loop, so either source may be this very group. The result is a
  // snapshot that doesn't follow later changes of the sources, and an empty one still counts as
  // success.
  members_ = std::move(members);
  definition_ = kChosen;
  return true;
}

bool ObjectsGroup::SetComplement(const SelectionProject& project, const ObjectsGroup& other) {
  std::vector<int> members;
  // The complement is taken within the project's items of this group's type, so the members follow
  // the order of the index variable.
  for (int item : rules::ItemsOfType(project, itemType_))
    if (!other.Contains(item)) members.push_back(item);
  members_ = std::move(members);
  definition_ = kChosen;
  return true;
}

bool ObjectsGroup::Rename(SelectionDialogs& dialogs) {
  return dialogs.PromptText(name_, "Enter the new group name:", std::string());
}

bool ObjectsGroup::ExportText(std::string& text) const {
  if ((itemType_ != 0 && itemType_ != 1) || definition_ < kChosen || definition_ > kLastRule) return false;
  // One line each for type, name and member count, then one per member: a sample group "A" of 3
  // and 7 gives 1, A, 2, 3, 7. A rule and its range are not written, so a group made by rule comes
  // back as a chosen one.
  text = std::to_string(itemType_) + "\r\n" + (name_.empty() ? "Group" : name_) + "\r\n" +
         std::to_string(members_.size()) + "\r\n";
  for (int m : members_) text += std::to_string(m) + "\r\n";
  return true;
}

// Reads the lines in the order ExportText writes them. Fields are overwritten along the way, so
// after a failure the group may be half filled and should be discarded, as Paste does.
bool ObjectsGroup::ImportText(const SelectionProject& project, const std::string& text) {
  ProjectLogSink& log = project.ProjectLog();
  // The shortest text ExportText can write, a one-letter name and no members, has 9 characters and
  // three line feeds, so it just passes both checks.
  if (text.size() <= 8) return Fail(log, "Group definition read error: too short text\r\n");
  if (CountLineFeeds(text) < 3) return Fail(log, kIncorrectGroupFormat);
  PieceReader pieces(text);
  long type = -1;
  // The type must also equal this group's own, which keeps a species group out of the sample
  // groups.
  if (!pieces.NextNumber(type) || (type != 0 && type != 1) || type != itemType_)
    return Fail(log, "Group read error: incorrect item type\r\n");
  ruleVariableId_ = -1;
  rangeFrom_ = rangeTo_ = 0;
  members_.clear();
  SetCaptions(project);
  definition_ = kChosen;
  std::string name;
  if (!pieces.Next(name)) return Fail(log, kIncorrectGroupFormat);
  if (name.size() >= 128) return Fail(log, "Group read error: too long name\r\n");
  name_ = name;
  long count = 0;
  if (!pieces.NextNumber(count) || count < 0) return Fail(log, kIncorrectGroupFormat);
  const std::vector<int> items = rules::ItemsOfType(project, itemType_);
  if (items.empty()) return Fail(log, "Error importing group definition!\r\n");
  for (long i = 0; i < count; ++i) {
    long number = 0;
    if (!pieces.NextNumber(number) || number <= 0) return Fail(log, kIncorrectGroupFormat);
    // A number unknown to this project is logged and skipped but still uses up one of `count`, so
    // the group may end with fewer members than the text announces.
    if (std::find(items.begin(), items.end(), number) == items.end()) {
      AddToProjectLog(
          log, "Importing group \"" + name_ + "\": index " + std::to_string(number) + " absent in this project\r\n",
          kLogSkipped);
      continue;
    }
    // A repeated number rejects the whole text, unlike an unknown one.
    if (Contains(static_cast<int>(number))) return Fail(log, kIncorrectGroupFormat);
    members_.push_back(static_cast<int>(number));
  }
  return true;
}

std::unique_ptr<CClassInfo> ObjectsGroup::CreateClassification(const SelectionProject& project) const {
  if (itemType_ != 0 && itemType_ != 1) return nullptr;
  const std::vector<int> items = rules::ItemsOfType(project, itemType_);
  auto classification = std::make_unique<CClassInfo>();
  // Comes before the loop that writes the classes by index, which needs room for the items.
  classification->SetItemCount(static_cast<int>(items.size()));
  classification->SetClassCountField(2);
  classification->ClassNames() = {"Members", "Non-members"};
  // From 25 columns on the name is cut to 22 plus three dots, so it again takes 25; a name of 24
  // stays whole.
  const std::string shown = platform::textColumns(name_) >= 25 ? platform::firstColumns(name_, 22) + "..." : name_;
  classification->SetName("Group \"" + shown + "\"");
  // The values are positions in the class names set above: 0 for members, 1 for the rest.
  for (std::size_t i = 0; i < items.size(); ++i) classification->Classes()[i] = Contains(items[i]) ? 0 : 1;
  return classification;
}

bool ObjectsGroup::CoversAllItems(const std::vector<int>& itemNumbers, const SelectionProject& project) const {
  const std::vector<int> items = rules::ItemsOfType(project, itemType_);
  // A quick exit, as fewer numbers cannot cover distinct items. Extra numbers do no harm, and a
  // project without items of this type counts as covered.
  if (itemNumbers.size() < items.size()) return false;
  for (int item : items)
    if (std::find(itemNumbers.begin(), itemNumbers.end(), item) == itemNumbers.end()) return false;
  return true;
}

void ObjectsGroup::Serialize(Archive& archive) {
  ObjectsList::Serialize(archive);
  // The values pass through locals that are copied back afterwards, so the same calls serve
  // reading and writing. The integers get a fixed 32-bit width in the archive.
  std::int32_t definition = definition_, itemType = itemType_, ruleVariable = ruleVariableId_;
  std::string name = name_;
  float from = rangeFrom_, to = rangeTo_;
  // The order of these calls, after the base list's own data, is the stored layout; changing it
  // would make existing archives unreadable.
  archive.Io(definition);
  archive.Io(name);
  archive.Io(itemType);
  archive.Io(from);
  archive.Io(to);
  archive.Io(ruleVariable);
  definition_ = definition;
  name_ = std::move(name);
  itemType_ = itemType;
  rangeFrom_ = from;
  rangeTo_ = to;
  ruleVariableId_ = ruleVariable;
}

}  // namespace grapher
