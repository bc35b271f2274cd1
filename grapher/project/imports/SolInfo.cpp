/*
 * Turns a SOL file into index, float and labels variables of a collection and keeps their ids by
 * item number, through which the later steps reach the data. Read goes over the file twice: one
 * TxtParser finds which sections are there, a second lets ParseSection take them one after another
 * in table order. The adjusting methods change the collection through the stored ids, so they need
 * the same collection that Read or loading filled. Serialize carries ids and statistics but no
 * scores, which is why CheckVariables has to follow a load before the ids are used.
 */
#include "project/imports/SolInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "format/SeparatedFields.h"
#include "io/OutputTarget.h"
#include "project/archive/Archive.h"
#include "project/imports/TxtParser.h"
#include "project/TaggedLabel.h"
#include "project/variables/VarCollection.h"
#include "project/variables/VarFloat.h"
#include "project/variables/VarIndex.h"

namespace grapher {
namespace {

// A row's position in kTable is its section number. The two items place the section's fifth and
// sixth columns in the per-item vectors, and the flags tell ParseSection which special rows and
// which label layout to expect.
struct SectionRow {
  const char* tag;
  int fifthItem;  // -1 none
  int sixthItem;
  bool origin;
  bool centroid;
  bool splitLabel;
};

// The order is that in which sections are searched and parsed, and it must agree with the Section
// enum. Rows 14 to 21 repeat the tags of rows 6 to 13, so only the position tells the two sets
// apart.
constexpr SectionRow kTable[SolInfo::kSections] = {
    {"Spec", 22, 23, false, true, true},   {"Samp", 24, 25, true, true, false},  {"Tol ", 26, -1, false, false, true},
    {"Het ", 27, -1, false, false, false}, {"CFit", 28, 29, false, false, true}, {"SqRL", 30, 31, false, false, false},
    {"Regr", -1, -1, false, false, false}, {"tVal", -1, -1, false, false, false}, {"StBi", 32, 33, false, false, true},
    {"EtBi", -1, -1, false, false, false}, {"CorE", -1, -1, false, false, false}, {"BipE", -1, -1, false, false, false},
    {"CenE", -1, -1, false, true, false},  {"SamE", -1, -1, false, true, false},  {"Regr", -1, -1, false, false, false},
    {"tVal", -1, -1, false, false, false}, {"StBi", 34, 35, false, false, true}, {"EtBi", -1, -1, false, false, false},
    {"CorE", -1, -1, false, false, false}, {"BipE", -1, -1, false, false, false}, {"CenE", -1, -1, false, true, false},
    {"SamE", -1, -1, false, true, false},
};

// Indexed by item - kSections: item 23 is entry 1, "Spec.N2". Renumbering an item in kTable means
// moving its name here too.
const char* const kExtraNames[SolInfo::kItems - SolInfo::kSections] = {
    "Spec.W",   "Spec.N2",   "Samp.W",   "Samp.N2", "Tol.RMS", "Het.RMS",     "CFit.Var",
    "CFit.Expl", "SqRL.Tot", "SqRL.Fit", "StBi.EC", "StBi.E",  "StBi.EC.Pas", "StBi.E.Pas"};

constexpr int kSolHelp = 724;
constexpr int kSolLineHelp = 725;
const char* const kSolError = "Error parsing SOL file";

// The blank that pads a three-letter tag is kept, so "Tol " gives " Tol : ".
std::string Marker(int row) { return std::string(" ") + kTable[row].tag + ": "; }

// The number after "Scaling:" and its field separator on the header's analysis line; 0 without.
int ScalingOfAnalysisLine(const std::string& line) {
  const std::size_t at = line.find("Scaling:");
  // "Scaling:" takes 8 characters and the separator one more, hence 9. The length test keeps
  // substr from throwing; a line that ends exactly there gives an empty value and so 0.
  if (at == std::string::npos || at + 9 > line.size()) return 0;
  const std::string value = line.substr(at + 9, 3);
  const std::size_t first = value.find_first_not_of(' ');
  if (first == std::string::npos) return 0;
  return static_cast<int>(ParseLeadingInt(value.substr(first)).value_or(0));
}

// An id whose variable is not a CVarFloat is passed over silently.
void SetFloatValues(CVarCollection& collection, int id, const std::vector<float>& values) {
  if (auto* variable = dynamic_cast<CVarFloat*>(collection.GetVariable(id))) variable->SetValues(values);
}

}  // namespace

// Row 8 gives "StBi" and row 16 "StBi.Pas", which keeps the variable names of the two sets apart.
// A row outside the table gives an empty string.
std::string GetSolSectionName(int row) {
  if (row < 0 || row >= SolInfo::kSections) return std::string();
  return std::string(kTable[row].tag) + (row > 13 ? ".Pas" : "");
}

bool IsAllZero(const std::vector<float>& values) {
  // NaN does not equal 0, so a column holding an unreadable value is not taken for a zero column.
  return std::all_of(values.begin(), values.end(), [](float v) { return v == 0.0f; });
}

const char* SolInfo::SectionTag(int section) {
  return section >= 0 && section < kSections ? kTable[section].tag : "";
}

int SolInfo::ExtraColumnItem(int section, int column) {
  if (section < 0 || section >= kSections) return -1;
  // The fifth column of the file is column 1 here and the sixth is column 2: section 0 with column
  // 2 gives item 23.
  return column == 1 ? kTable[section].fifthItem : column == 2 ? kTable[section].sixthItem : -1;
}

const char* SolInfo::ExtraColumnName(int item) {
  return item >= kSections && item < kItems ? kExtraNames[item - kSections] : "";
}

// -1 stands for an unknown statistic and for an item without an index variable. -1000 stands for
// coordinates that were not read, which HasOrigin recognizes by its limit of -999.
SolInfo::SolInfo()
    : axesPerItem(kItems, 0),
      rowsPerItem(kItems, 0),
      indexVariablePerItem(kItems, -1),
      variablesPerItem(kItems),
      eigenvalues(4, -1.0f),
      fittedFractions(4, -1.0f),
      explainedFractions(4, -1.0f),
      extractedFractions(4, -1.0f),
      speciesEnvCorrelations(4, -1.0f),
      origin(4, -1000.0f),
      centroid(4, -1000.0f) {}

bool SolInfo::Read(const std::string& solPath, CVarCollection& collection, bool envGiven, bool passiveGiven,
                    bool constrained, UserMessages& messages) {
  // target_ is set before anything is read, so after a first call, even one that failed, another
  // returns false without a message.
  if (target_) return false;
  target_ = &collection;
  solPath_ = solPath;
  constrainedWithEnv = constrained && envGiven;
  auto fail = [&messages](const std::string& text) {
    messages.Show(std::string(kSolError) + "\r\n" + text, UserMessages::Icon::Exclamation, kSolHelp);
    return false;
  };
  // The help id the parser passes is dropped: its messages open the same help topic as those of
  // fail.
  const TxtParser::Callback messageBox = [&messages](const std::string& title, const std::string& text, bool warning,
                                                      int) {
    messages.Show(title.empty() ? text : title + "\r\n" + text,
                  warning ? UserMessages::Icon::Information : UserMessages::Icon::Exclamation, kSolHelp);
  };
  try {
    // Outlives the parser of the first pass, whose file is closed at the end of the inner block.
    std::vector<int> found;
    {
      TxtParser parser(solPath, messageBox);
      // The compact layout keeps its scores as integers of a multiplier: only the tabbed one is read.
      if (parser.ReadLineQuiet() && parser.GetLine() == engine::kSolutionPlaceholderLine)
        return fail("The SOL file holds no results: the project was not analysed, or its last run wrote no "
                    "result tables to the SOL file.\r\nRun the analysis with its results written to the SOL file, "
                    "then import the project again.");
      // The second line of the file decides the layout; when it does not begin with " GRADIX" it
      // is taken as the analysis line with the scaling.
      if (parser.ReadLineQuiet()) {
        if (parser.GetLine().compare(0, 7, " GRADIX") == 0)
          return fail("The SOL file is in the compact layout, which cannot be imported.\r\n"
                      "Choose the tabbed layout in the engine's initialization file and run the analysis again.");
        runScaling = ScalingOfAnalysisLine(parser.GetLine());
      }
      std::vector<std::string> markers;
      // Passive sections without environmental ones still need all 22 entries: rows 6 to 13 then
      // get a filler that cannot match a section line, since those begin with a blank, and the
      // passive rows keep their table positions.
      const int count = passiveGiven ? kSections : envGiven ? 14 : 6;
      for (int row = 0; row < count; ++row) {
        const bool wanted = row < 6 || (row < 14 ? envGiven : passiveGiven);
        markers.push_back(wanted ? Marker(row) : "XXXXXXXX");
      }
      // The two header lines are consumed already, so the search starts at the third line.
      parser.FindSections(markers, found);
      if (parser.ReadFailed()) return false;  // told by the parser, naming the file
    }
    // FindSections sized the list by the markers, 6, 14 or 22; the loops below index all 22
    // sections.
    found.resize(kSections, 0);
    // Holds only found flags for now. The loop below puts each found section back to 0 before
    // ParseSection sets its real axis count.
    for (int row = 0; row < kSections; ++row) axesPerItem[row] = found[row];
    if (!found[kSamp]) return fail("File does not contain Samp scores");
    if (!found[kSpec]) return fail("File does not contain Spec scores");
    if (envGiven && !found[kBipE]) return fail("File does not contain BipE scores");
    if (passiveGiven && !found[kPassiveBipE]) return fail("File does not contain BipE scores for passive variables");

    // A new parser, because reading only goes forward and the first pass has moved beyond the
    // sections. Parsing in table order fits this: each search goes on from where the previous
    // section ended.
    TxtParser parser(solPath, messageBox);
    for (int row = 0; row < kSections; ++row) {
      if (!found[row]) continue;
      axesPerItem[row] = 0;
      // After a failed read the parser has already shown its message, so no second one is added.
      if (!ParseSection(parser, row, collection, messages))
        return parser.ReadFailed() ? false : fail("Error parsing section \"" + std::string(kTable[row].tag) + "\"");
    }
  } catch (const FileOpenError& error) {
    // The TxtParser constructor throws this when the file cannot be opened, in either pass.
    const std::string text = error.what();
    return fail(text.empty() ? "File error while parsing SOL file" : text);
  }
  return true;
}

// Reads the axis statistics from the parser's current line. False with an empty missing means an
// unknown label; false with a name in it means a known label whose values could not be read.
bool SolInfo::ReadHeaderRow(TxtParser& parser, std::string& missing) {
  missing.clear();
  // The row's label stands in its columns (it may hold the field separator, as "R(SPEC,ENV)"
  // holds a comma), its values in the fields after it.
  const std::string& line = parser.GetLine();
  // A line that ends before the label column counts as one with a blank label; the test also keeps
  // substr within the line.
  std::istringstream words(line.size() > fmtio::kSummaryLabelColumn
                               ? line.substr(fmtio::kSummaryLabelColumn, fmtio::kSummaryLabelWidth)
                               : std::string());
  std::string keyword;
  if (!(words >> keyword)) return true;  // the engine leaves the label of some sections blank: no statistics
  std::vector<float>* target = nullptr;
  std::string name = keyword;
  if (keyword == "EIG") {
    target = &eigenvalues;
  } else if (keyword == "R(SPEC,ENV)") {
    target = &speciesEnvCorrelations;
  } else if (keyword == "FR") {
    // "FR" alone names no statistic: the second word selects the vector, and an unknown one leaves
    // target null, which is refused below.
    std::string kind;
    words >> kind;
    name += " " + kind;
    if (kind == "FITTED") target = &fittedFractions;
    if (kind == "EXPLAINED") target = &explainedFractions;
    if (kind == "EXTRACTED") target = &extractedFractions;
  }
  if (!target) return false;
  // Preset to unknown, so an explained row with two values, say 0.30 and 0.10, is stored as 0.30,
  // 0.10, -1, -1.
  float values[4] = {-1.0f, -1.0f, -1.0f, -1.0f};
  const int read = parser.ReadSeparatedReals(fmtio::kSummaryRowValues, values);
  // The engine leaves blank the shares of the relation that it did not work out (of the axes
  // beyond the biplot's): those stay unknown.
  const bool sharesMayEnd = target == &explainedFractions && read >= 0;
  if (read != 4 && !sharesMayEnd) {
    missing = name;
    return false;
  }
  // Later sections overwrite the statistics of earlier ones when they carry the same label.
  target->assign(values, values + 4);
  return true;
}

// Reads one section completely into parallel lists, takes the origin and centroid rows apart, and
// only then creates variables. A parsing error therefore adds nothing of this section to the
// collection, though variables of sections parsed before stay there.
bool SolInfo::ParseSection(TxtParser& parser, int row, CVarCollection& collection, UserMessages& messages) {
  const SectionRow& section = kTable[row];
  const std::string name = GetSolSectionName(row);
  const std::string description = name + " scores" + (row > 13 ? " (passive variables)" : "");
  const std::string errorTitle = "Error parsing " + description;
  auto lineError = [&](const std::string& reason) {
    char place[64];
    std::snprintf(place, sizeof place, "%i", parser.GetLineNumber() + 1);
    messages.Show("Error parsing line " + std::string(place) + " of SOL file:\r\n\"" + solPath_ + "\"\r\n" + reason,
                  UserMessages::Icon::Exclamation, kSolLineHelp);
    return false;
  };
  // SkipLines(3) reads four lines, so the header row is the fourth line after the marker. The
  // SkipLines(0) below takes one more, and the scores begin on the sixth.
  if (!parser.FindLine(Marker(row), true) || !parser.SkipLines(3)) return lineError(errorTitle);
  std::string missing;
  if (!ReadHeaderRow(parser, missing)) {
    // A wrong separator is a likely cause of unreadable values, so its description is added to the
    // message when there is one.
    const auto split = fmtio::separatorProblem(parser.GetLine(), fmtio::kSummaryRowValues);
    return lineError(missing.empty() ? errorTitle
                                     : errorTitle + " - cannot retrieve " + missing + " values" +
                                           (split ? ":\r\n" + *split : std::string()));
  }
  if (!parser.SkipLines(0)) return lineError(errorTitle);

  std::vector<std::vector<float>> axes(4);
  std::vector<float> fifth;
  std::vector<float> sixth;
  std::vector<int> numbers;
  std::vector<TaggedLabel> labels;
  numbers.reserve(500);
  // The engine ends every section with a blank line: a section that runs into the end of the
  // file was cut short, and reading on would give a project with fewer items than the run.
  for (;;) {
    if (!parser.ReadLineQuiet()) return lineError(errorTitle + " - the file ends inside the section (truncated)");
    // A blank line ends the rows, or the line of the table's end mark that the initialization
    // file may set (a blank and the mark), which no row is as short as.
    if (parser.IsBlankLine() || (parser.GetLine().size() == 2 && parser.GetLine()[0] == ' ')) break;
    int number = 0;
    TaggedLabel label;
    float values[4];
    float extra5 = 0;
    float extra6 = 0;
    // Null pointers tell the parser which extra columns this section lacks. It reports its own
    // errors, hence the plain return.
    if (!parser.ReadScoreLine(section.splitLabel, number, label, values, section.fifthItem >= 0 ? &extra5 : nullptr,
                              section.sixthItem >= 0 ? &extra6 : nullptr, name, -1))
      return false;
    for (int k = 0; k < 4; ++k) axes[k].push_back(values[k]);
    if (section.fifthItem >= 0) fifth.push_back(extra5);
    if (section.sixthItem >= 0) sixth.push_back(extra6);
    // axes, fifth, sixth, numbers and labels grow together, one entry per row; an extra list of a
    // column the section lacks stays empty.
    numbers.push_back(number);
    label.SetTag(number);
    labels.push_back(label);
  }
  // The last row of the samples may be the origin and not a sample. It has to leave every parallel
  // list, or the scores, numbers and labels would differ in length: 31 rows read then give 30
  // samples.
  if (section.origin && !labels.empty() && labels.back().GetText() == "ORIGIN") {
    for (int k = 0; k < 4; ++k) {
      origin[k] = axes[k].back();
      axes[k].pop_back();
    }
    if (!fifth.empty()) fifth.pop_back();
    if (!sixth.empty()) sixth.pop_back();
    numbers.pop_back();
    labels.pop_back();
  }
  if (section.centroid) {
    // The engine writes the centroid row right after the empty line that ends the rows.
    for (int line = 0; line < 2 && parser.ReadLineQuiet(); ++line) {
      const std::string& text = parser.GetLine();
      // The length test comes first because compare throws when the column lies beyond the end of
      // the line. Finding no centroid is no error: the earlier values stay.
      if (text.size() < fmtio::kCentroidNameColumn || text.compare(fmtio::kCentroidNameColumn, 8, "Centroid") != 0)
        continue;
      float values[4];
      if (parser.ReadSeparatedReals(fmtio::kCentroidRowValues, values) != 4)
        return lineError(errorTitle + " - cannot retrieve Centroid values");
      // A section parsed later replaces the centroid of an earlier one.
      centroid.assign(values, values + 4);
      break;
    }
  }

  // A column of asterisks cannot be read: it is left out and named, and the rest of the
  // section made. Axes are a series, so an axis left out ends it.
  const auto unreadable = [](const std::vector<float>& values) {
    // ReadScoreLine stores NaN for a field of asterisks, so one such row makes the whole column
    // unreadable.
    return std::any_of(values.begin(), values.end(), [](float v) { return std::isnan(v); });
  };
  std::vector<int> columnsLeftOut;
  std::vector<std::string> namesLeftOut;
  int axesMade = 0;
  if (!IsAllZero(axes[0]) || unreadable(axes[0])) {
    const bool linearCombinations = row == kSamE || row == kPassiveSamE;
    for (int axis = 0; axis < 4; ++axis) {
      // An axis of zeros is still made when its eigenvalue counts: 0.0150 keeps it, 0.0001 ends
      // the series. An unknown eigenvalue of -1 keeps it too, since the absolute value is
      // compared. For the two SamE sections the eigenvalue has no say.
      const bool qualifies =
          // Eigenvalues are shares of the total variance or inertia, without units.
          axis == 0 || !IsAllZero(axes[axis]) || unreadable(axes[axis]) ||
          (!linearCombinations && std::fabs(eigenvalues[axis]) >= 0.0002f);
      if (!qualifies) break;
      // With asterisks in axis 2 alone, column 2 is reported, but axes 2, 3 and 4 are all named as
      // left out if they qualify, and axesMade stays 1.
      if (unreadable(axes[axis]) || !namesLeftOut.empty()) {
        if (unreadable(axes[axis])) columnsLeftOut.push_back(axis + 1);
        if (axis == 0) firstAxisUnreadable[row] = true;
        namesLeftOut.push_back(name + "." + std::to_string(axis + 1));
        continue;
      }
      axesMade = axis + 1;
    }
  }
  std::vector<std::pair<int, const std::vector<float>*>> extras;
  int column = 5;
  for (const auto& [item, values] : {std::pair{section.fifthItem, &fifth}, std::pair{section.sixthItem, &sixth}}) {
    // Counted before the test for a missing item, so the sixth column is reported as 6 whatever
    // the fifth is.
    const int at = column++;
    if (item < 0) continue;
    if (unreadable(*values)) {
      columnsLeftOut.push_back(at);
      namesLeftOut.push_back(kExtraNames[item - kSections]);
    } else if (!IsAllZero(*values)) {
      // Points to fifth or sixth above, which live until the variables are made. A column of zeros
      // is dropped without a message.
      extras.emplace_back(item, values);
    }
  }
  if (!columnsLeftOut.empty()) {
    std::string columns;
    std::string names;
    for (int c : columnsLeftOut) columns += (columns.empty() ? "" : ", ") + std::to_string(c);
    for (const std::string& n : namesLeftOut) names += (names.empty() ? "" : ", ") + n;
    messages.Show("SOL file \"" + solPath_ + "\":\r\nCannot read " + description + " column" +
                      (columnsLeftOut.size() > 1 ? "s " : " ") + columns +
                      ": values too wide for their field were written as asterisks.\r\nLeft out of the project: " +
                      names,
                  UserMessages::Icon::Information, kSolLineHelp);
  }

  const int rows = static_cast<int>(numbers.size());
  // An index variable is made only when there is something to index; otherwise the item keeps -1
  // and no rows.
  if (axesMade > 0 || !extras.empty()) {
    indexVariablePerItem[row] = collection.AddIndexVariable(numbers, name + ".idx");
    rowsPerItem[row] = rows;
  }
  for (int axis = 0; axis < axesMade; ++axis)
    variablesPerItem[row].push_back(collection.AddFloatVariable(axes[axis], name + "." + std::to_string(axis + 1)));
  axesPerItem[row] = axesMade;
  // An extra column gets no index of its own but shares its section's: Spec.N2 points to Spec.idx.
  for (const auto& [item, values] : extras) {
    variablesPerItem[item] = {collection.AddFloatVariable(*values, kExtraNames[item - kSections])};
    axesPerItem[item] = 1;
    rowsPerItem[item] = rowsPerItem[row];
    indexVariablePerItem[item] = indexVariablePerItem[row];
  }
  const char* labelsName = row == kSpec ? "Spec.Labels" : row == kSamp ? "Samp.Labels" : row == kBipE ? "EnvV.Labels"
                           : row == kPassiveBipE                       ? "PasV.Labels"
                                                                       : nullptr;
  // Labels are made even when the section got no axes.
  if (labelsName) {
    const int id = collection.AddLabelsVariable(labels, labelsName);
    (row == kSpec ? speciesLabelsId : row == kSamp ? sampleLabelsId : row == kBipE ? envLabelsId : passiveLabelsId) = id;
  }
  return true;
}

// Divides the scores of each axis by the square root of 1 - 1/N2, matching rows by position. With
// N2 of 4 the root is 0.866, and 1.5 becomes 1.732. The results replace the stored values, so a
// second call would divide them again.
bool SolInfo::AdjustTolerances(bool speciesSide, CVarCollection& collection) {
  const int section = speciesSide ? kTol : kHet;
  const int n2Item = speciesSide ? 23 : 25;
  if (axesPerItem[n2Item] < 1 || axesPerItem[section] < 1) return false;
  std::vector<float> n2;
  if (!collection.GetFloatValues(variablesPerItem[n2Item].front(), n2)) return false;
  for (int id : variablesPerItem[section]) {
    std::vector<float> values;
    if (!collection.GetFloatValues(id, values)) continue;
    // Rows with N2 below 1.00001 stay as they are: at 1 the root is 0, and below 1 it does not
    // exist.
    for (std::size_t r = 0; r < values.size() && r < n2.size(); ++r)
      if (n2[r] >= 1.00001f) values[r] = static_cast<float>(values[r] / std::sqrt(1.0 - 1.0 / n2[r]));
    SetFloatValues(collection, id, values);
  }
  return true;
}

// Completes SamE with the rows that only Samp has, which assumes that the first rows of both are
// the same samples. With 30 rows in SamE and 35 in Samp, rows 31 to 35 are copied over.
bool SolInfo::SupplementSamE(CVarCollection& collection) {
  const int axes = axesPerItem[kSamE];
  const int rows = rowsPerItem[kSamE];
  // Each SamE axis needs a Samp axis to take values from, and there must be at least one row to
  // add.
  if (axes < 1 || axes > axesPerItem[kSamp] || rows < 1 || rows >= rowsPerItem[kSamp]) return false;
  std::vector<int> numbers;
  std::vector<int> sampNumbers;
  if (!collection.GetIndexValues(indexVariablePerItem[kSamE], numbers) ||
      !collection.GetIndexValues(indexVariablePerItem[kSamp], sampNumbers))
    return false;
  // rowsPerItem keeps the count before the addition, 30 in the example, so a repeated call first
  // cuts the added rows off and gives the same result.
  numbers.resize(rows);
  numbers.insert(numbers.end(), sampNumbers.begin() + rows, sampNumbers.begin() + rowsPerItem[kSamp]);
  if (auto* index = dynamic_cast<CVarIndex*>(collection.GetVariable(indexVariablePerItem[kSamE])))
    index->SetValues(numbers);
  for (int axis = 0; axis < axes; ++axis) {
    std::vector<float> values;
    std::vector<float> sampValues;
    collection.GetFloatValues(variablesPerItem[kSamE][axis], values);
    collection.GetFloatValues(variablesPerItem[kSamp][axis], sampValues);
    values.resize(rows);
    // Index and scores must grow by the same rows, since CheckVariables demands equal lengths.
    values.insert(values.end(), sampValues.begin() + rows, sampValues.begin() + rowsPerItem[kSamp]);
    SetFloatValues(collection, variablesPerItem[kSamE][axis], values);
  }
  return true;
}

// Removes the extra columns of both StBi sections, in each pair the later column first. The index
// variable stays, as it belongs to the section; only the item's reference to it is cleared.
bool SolInfo::DropTValueColumns(CVarCollection& collection) {
  bool removed = false;
  for (int item : {33, 32, 35, 34}) {
    if (axesPerItem[item] < 1 || variablesPerItem[item].empty()) continue;
    collection.RemoveVariable(variablesPerItem[item].front());
    axesPerItem[item] = 0;
    variablesPerItem[item].clear();
    indexVariablePerItem[item] = -1;
    removed = true;
  }
  return removed;
}

void SolInfo::CheckVariables(const CVarCollection& collection) const {
  auto fail = [](const char* what) { throw ArchiveError(ArchiveError::Kind::BadIndex, what); };
  // The type is tested before the length is asked for, and fail throws, so the return is reached
  // only with the right kind.
  auto lengthOf = [&](int id, int kind) {
    if (collection.GetVariableType(id) != kind) fail("Solution id names no variable of its kind");
    return collection.GetVariableLength(id);
  };
  for (int item = 0; item < kItems; ++item) {
    const std::vector<int>& ids = variablesPerItem[item];
    if (axesPerItem[item] < 0 || axesPerItem[item] > static_cast<int>(ids.size()) || ids.size() > 4)
      fail("Solution axis count does not fit its list");
    // An item without variables has no index to look up; its id may be -1.
    if (ids.empty()) continue;
    const int rows = lengthOf(indexVariablePerItem[item], VarBase::kIndex);
    // Fewer rows than the index holds are allowed, as SupplementSamE lengthens the index but not
    // the count.
    if (rowsPerItem[item] < 0 || rowsPerItem[item] > rows) fail("Solution row count exceeds its index");
    for (int id : ids)
      if (lengthOf(id, VarBase::kFloat) != rows) fail("Solution scores of a length other than their index");
  }
  for (int id : {speciesLabelsId, sampleLabelsId, envLabelsId, passiveLabelsId})
    if (id != -1) lengthOf(id, VarBase::kLabels);
}

// Answers from centroid, not from the origin member. The four centroid values are set together, so
// testing two is enough after a read.
bool SolInfo::HasOrigin() const { return centroid[0] > -999 && centroid[1] > -999; }

// x and y are left unchanged when it returns false.
bool SolInfo::GetOrigin(int axisA, int axisB, float& x, float& y) const {
  if (!HasOrigin() || axisA < 0 || axisB < 0 || axisA >= 4 || axisB >= 4) return false;
  x = centroid[axisA];
  y = centroid[axisB];
  return true;
}

// Storing works on this object, loading on a separate one that replaces it only after its sizes
// are checked, so an exception leaves the present solution as it was. The order of the calls is
// the stored format.
void SolInfo::Serialize(Archive& archive) {
  SolInfo loaded;
  SolInfo& target = archive.IsStoring() ? *this : loaded;
  archive.IoList(target.axesPerItem);
  archive.IoList(target.rowsPerItem);
  archive.IoList(target.indexVariablePerItem);
  for (std::vector<float>* v : {&target.eigenvalues, &target.fittedFractions, &target.explainedFractions,
                                &target.extractedFractions, &target.speciesEnvCorrelations, &target.origin,
                                &target.centroid})
    archive.IoList(*v);
  for (int* id : {&target.speciesLabelsId, &target.sampleLabelsId, &target.envLabelsId, &target.passiveLabelsId}) {
    std::int32_t word = *id;
    archive.Io(word);
    *id = word;
  }
  std::int32_t lists = static_cast<std::int32_t>(target.variablesPerItem.size());
  archive.IoCount(lists, 4);
  target.variablesPerItem.resize(lists);
  for (std::vector<int>& ids : target.variablesPerItem) archive.IoList(ids);
  archive.Io(target.constrainedWithEnv);
  if (archive.IsStoring()) return;
  // Other methods index these lists by item up to 35, and the statistics by axis up to 3, without
  // testing sizes.
  for (std::size_t size : {loaded.axesPerItem.size(), loaded.rowsPerItem.size(), loaded.indexVariablePerItem.size(),
                           loaded.variablesPerItem.size()})
    if (size != kItems) throw ArchiveError(ArchiveError::Kind::BadCount, "Wrong number of solution items");
  for (const std::vector<float>* v : {&loaded.eigenvalues, &loaded.fittedFractions, &loaded.explainedFractions,
                                      &loaded.extractedFractions, &loaded.speciesEnvCorrelations, &loaded.origin,
                                      &loaded.centroid})
    if (v->size() != 4) throw ArchiveError(ArchiveError::Kind::BadCount, "Wrong number of axis statistics");
  // Neither is stored, so both are carried over before the move. runScaling and
  // firstAxisUnreadable go back to their defaults.
  loaded.target_ = target_;
  loaded.solPath_ = solPath_;
  *this = std::move(loaded);
}

}  // namespace grapher
