/*
 * Decides whether a project record can be run, and tells the user why not. The record alone is
 * checked first, then the files and permutation choices; the first error found in either pass is
 * reported and ends the validation with false. Warnings and notes come between and after these
 * passes and do not change the result. Everything shown goes through one reporter, which the show
 * and warn flags can silence, so the same checks serve a silent test. Two path helpers, also used
 * when a project is saved elsewhere, turn stored names into paths beside the project and back.
 */
#include "project/ProjectValidation.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "dialogue/ConDialogue.h"
#include "project/BlockLayoutFit.h"
#include "project/FileProblem.h"
#include "project/ItemRanges.h"

namespace gradwin {
namespace {

// Most help topics are the message number less this: 5121 leads to 3011. A new message outside
// that pattern needs its own case in Failure::help.
constexpr int kHelpOffset = 2110;
// A path too long for the CON file's field, and item numbers outside their data files:
// these have no help topics of their own.
constexpr int kLongPathNumber = 5151;
// Numbers from here up are treated as having no help topic, so a message that has one must be
// numbered below this.
constexpr int kFirstItemRangeNumber = 5240;

// Refusals of what the engine cannot compute; their numbers follow the engine-run messages.
constexpr int kProductFactorNumber = 5222;
constexpr int kBlockProductNumber = 5223;

struct Failure {
  std::string text;
  int number;
  int help() const {
    if (number >= kFirstItemRangeNumber) return 0;
    switch (number) {
      case kLongPathNumber:
        return 0;
      case kProductFactorNumber:
        return 3166;
      case kBlockProductNumber:
        return 3167;
      default:
        return number - kHelpOffset;
    }
  }
};

// The engine multiplies two columns of the data file; it knows no product of a product.
bool productsOfData(const std::vector<Product>& products, int variables) {
  // An empty list passes. With 4 variables, index 4 would be the first product and is refused as a
  // factor.
  return std::all_of(products.begin(), products.end(), [variables](const Product& p) {
    return p.first >= 0 && p.second >= 0 && p.first < variables && p.second < variables;
  });
}

// Existence is what is tested, not permission to read, and a lookup that fails counts as absent.
bool accessible(const std::string& path, const std::filesystem::path& folder) {
  std::error_code error;
  return std::filesystem::exists(besideProject(path, folder), error);
}

// The name is measured as stored, so a relative one counts its own bytes without the project's
// folder.
std::optional<std::string> tooLongPath(const ProjectSettings& s) {
  const struct {
    const std::string& path;
    const char* kind;
  } paths[] = {{s.speciesFile, "Species data"},         {s.envFile, "Environmental data"},
               {s.covarFile, "Covariables"},            {s.supplFile, "Passive variables"},
               {s.solFile, "Solution"},                 {s.permutationFile, "Permutations"}};
  for (const auto& p : paths)
    if (p.path.size() > kMaxConPath)
      return std::string("Project error:\r\n") + p.kind + " file name longer than 255 characters\r\n" + p.path;
  return std::nullopt;
}

// The errors, in the order they are checked; the first that holds is the one reported.
std::optional<Failure> firstError(const ProjectSettings& s) {
  const int type = s.analysisType;
  const int available = availableEnv(s);
  const bool unimodal = type >= 4 && type <= 9;
  if (s.speciesFile.empty()) return Failure{"Project error:\r\nPrimary file name missing", 5121};
  if (s.solFile.empty()) return Failure{"Project error:\r\nSolution file name missing", 5122};
  if (s.nSpecies <= 0 || s.nSamples < 1) return Failure{"Project error:\r\nNo samples or species", 5123};
  using namespace engine::answers;
  auto tooMany = [](const char* what, int most) {
    return "Project error:\r\nToo many " + std::string(what) + " (more than " + std::to_string(most) + ")";
  };
  // A count equal to the limit passes; the message gives the limit itself.
  if (s.nSamples > kMostSamples) return Failure{tooMany("samples", kMostSamples), 5124};
  if (s.nSpecies > kMostSpecies) return Failure{tooMany("species", kMostSpecies), 5125};
  if (s.nEnv > kMostEnvironmental) return Failure{tooMany("env.variables", kMostEnvironmental), 5126};
  if (s.nCovar > kMostCovariables) return Failure{tooMany("covariables", kMostCovariables), 5127};
  if (s.nEnv > 0 && s.envFile.empty()) return Failure{"Project error:\r\nEnv.data file name missing", 5128};
  if (s.nCovar > 0 && s.covarFile.empty()) return Failure{"Project error:\r\nCovariables file name missing", 5129};
  if (s.nSuppl >= 1 && s.supplFile.empty())
    return Failure{"Project error:\r\nPassive variables file name missing", 5130};
  if (auto text = tooLongPath(s)) return Failure{*text, kLongPathNumber};
  // This runs ahead of the product check further down, so a factor beyond even the products gets
  // the range message, with the numbers listed.
  if (auto outside = firstItemsOutsideTheirFiles(s)) return Failure{outside->text, outside->number};
  // Products count and deletions are taken off: 3 variables, all deleted, with 1 product leave 1,
  // which is enough.
  if (isConstrained(type) && available < 1)
    return Failure{"Project error:\r\nCanonical analysis needs env. variables", 5131};
  if (isHybrid(type) && (s.hybridAxes < 1 || s.hybridAxes > 3))
    return Failure{"Project error:\r\nHybrid analysis with incorrect number of canon.axes", 5132};
  if (s.transformation == 3 && s.couplets.size() < 2)
    return Failure{"Project error:\r\nInsufficient piece-wise transformation", 5133};
  // An A within 0.00001 of zero on either side is caught here, and only when the log
  // transformation is chosen. The lower-end test of A below runs whatever the transformation.
  if (s.transformation == 1 && std::abs(s.logA) < 0.00001f)
    return Failure{"Project error:\r\nLog transformation would zero the data", 5134};
  if (s.forwardSelection && available < 1)
    return Failure{"Project error:\r\nNot enough environmental variables for forward selection", 5135};
  // The engine knows no detrended analysis without a way of detrending.
  if (isDetrended(type) && (s.detrending < 1 || s.detrending > 4))
    return Failure{"Project error:\r\nDetrending choice is incorrect", 5136};
  // The scaling code does not follow the analysis by itself: a project changed from type 4 to type
  // 1 that keeps code 7 is refused here.
  if (isLinear(type) && s.scalingCode > 5)
    return Failure{"Project error:\r\nScaling type inappropriate for linear method", 5137};
  if (unimodal && s.scalingCode <= 5)
    return Failure{"Project error:\r\nScaling type inappropriate for unimodal method", 5138};
  // The constants' lower ends are the engine's: A's for every method, B's by the method.
  if (s.logA < kLogConstants.lo) return Failure{"Project error:\r\nNegative constant A in log-transformation", 5139};
  if (s.logC < logConstantB(!unimodal).lo)
    return unimodal ? Failure{"Project error:\r\nIncorrect constants in log-transformation for unimodal methods", 5142}
                    : Failure{"Project error:\r\nNegative constant B in log-transformation", 5140};
  // Indices past the products were refused by the range check, so what fails here is a factor that
  // names another product, such as index 6 or 7 with 6 variables and 2 products.
  if (!productsOfData(s.envProducts, s.nEnv) || !productsOfData(s.covarProducts, s.nCovar) ||
      !productsOfData(s.supplProducts, s.nSuppl))
    return Failure{"Project error:\r\nProduct variable of other than two data variables", kProductFactorNumber};
  return std::nullopt;
}

// Must run after firstError, which has already refused an empty species file name. The permutation
// choices are examined only when a test is asked for, so leftovers of an earlier design do not
// block a project without one.
std::optional<Failure> firstFileError(const ProjectSettings& s, const std::filesystem::path& folder) {
  const struct {
    const std::string& path;
    bool required;
    const char* text;
    int number;
  } files[] = {{s.speciesFile, true, "Project error:\r\nSpecified species data file inaccessible", 5143},
               {s.envFile, false, "Project error:\r\nSpecified environmental data file inaccessible", 5144},
               {s.covarFile, false, "Project error:\r\nSpecified covariables file inaccessible", 5145},
               {s.supplFile, false, "Project error:\r\nSpecified passive vars.file inaccessible", 5146}};
  for (const auto& f : files)
    if ((f.required || !f.path.empty()) && !accessible(f.path, folder))
      return Failure{f.text + unreadableFileDetails(f.path, folder), f.number};
  if (!s.permutationTest) return std::nullopt;
  // The empty name needs its own test before the lookup: joined to the project's folder it would
  // give the folder itself, which exists.
  if (s.permutationType == 0 && s.permutationFile.empty())
    return Failure{"Project error:\r\nFile with permutations not specified", 5147};
  if (s.permutationType == 0 && !accessible(s.permutationFile, folder))
    return Failure{"Project error:\r\nFile with permutations inaccessible" + unreadableFileDetails(s.permutationFile, folder),
                   5148};
  if (s.permutationType > 2 && s.blockCovar.empty())
    return Failure{"Project error:\r\nCovariables conditioning permutations not selected properly", 5149};
  // The engine places products after the selected covariables, but blocks must lead.
  if (s.permutationType > 2 &&
      std::any_of(s.blockCovar.begin(), s.blockCovar.end(), [&s](int c) { return c < 0 || c >= s.nCovar; }))
    return Failure{"Project error:\r\nOnly data covariables can define permutation blocks", kBlockProductNumber};
  // The engine knows restrictions from -2 to 3 only.
  if ((s.permutationType == 2 || s.permutationType == 4) &&
      (s.nBlocks < 1 || s.restrictionType < -2 || s.restrictionType > 3))
    return Failure{"Project error:\r\nPermutation options are not set-up properly", 5150};
  return std::nullopt;
}

// A null box pointer stands for silence, whether show is off or no boxes were given. The checks
// run all the same and the caller still gets the verdict.
class Reporter {
 public:
  Reporter(MessageBoxes* boxes, bool show, bool warn) : boxes_(show ? boxes : nullptr), warn_(warn) {}

  void error(const Failure& f) {
    if (boxes_) boxes_->showNumbered(f.text, kBoxExclamation, f.number, f.help());
  }
  // Warnings and notes need both flags.
  void warning(const std::string& text, unsigned icon, int help) {
    if (boxes_ && warn_) boxes_->show(text, icon, help);
  }
  void numberedWarning(const std::string& text, int number, int help) {
    if (boxes_ && warn_) boxes_->showNumbered(text, kBoxExclamation, number, help);
  }

 private:
  MessageBoxes* boxes_;
  bool warn_;
};

bool fail(Reporter& report, const Failure& f) {
  report.error(f);
  return false;
}

// A layout that does not fit a block, which the engine would stop at, or else block sizes
// that are not a multiple of the smallest positive one; each named by its block.
void warnBlockSizes(const ProjectSettings& s, Reporter& report) {
  if (!(s.nBlocks > 1 && s.permutationType == 4 && s.restrictionType != 1)) return;
  const std::string heading = "Project warning:\r\nSizes of permutation blocks are not compatible:\r\n";
  // A misfit is told alone; the comparison of sizes follows only when the layout fits.
  if (const auto unfit = blockLayoutMisfit(s)) {
    report.warning(heading + *unfit, kBoxExclamation, 3159);
    return;
  }
  // The blocks that hold samples, numbered from 1 as the engine numbers them.
  std::vector<int> sizes;
  // Leaving out empty blocks shifts the numbers and keeps the remainder below from dividing by
  // zero. Sizes 0, 6, 9 become 6, 9, and since 9 % 6 is 3 the warning says that block 2 of 9
  // samples is no multiple of block 1 of 6.
  for (int size : s.blockSizes)
    if (size > 0) sizes.push_back(size);
  if (sizes.empty()) return;
  // Of several equally small blocks, the first is the one named.
  const auto smallest = std::min_element(sizes.begin(), sizes.end());
  const std::string smallestText =
      std::to_string(smallest - sizes.begin() + 1) + " of " + std::to_string(*smallest);
  for (std::size_t k = 0; k < sizes.size(); ++k)
    if (sizes[k] % *smallest != 0)
      report.warning(heading + "block " + std::to_string(k + 1) + " of " + std::to_string(sizes[k]) +
                         " samples is no multiple of block " + smallestText,
                     kBoxExclamation, 3159);
}

void noteSharedVariables(const ProjectSettings& s, Reporter& report) {
  // The names are compared as text, so one file written in two ways is not recognised as shared.
  if (s.envFile.empty() || s.covarFile.empty() || s.envFile != s.covarFile) return;
  // When the deletions of both lists add up to the number of covariables, the variables are taken
  // as divided between the two roles. With 4 covariables, 2 deletions in each list end the search;
  // 2 and 1 let it go on.
  if (static_cast<int>(s.delEnv.size() + s.delCovar.size()) >= s.nCovar) return;
  const int shared = std::min(s.nEnv, s.nCovar);
  // Both names are the same file, so index i is the same variable in either role. Each one kept in
  // both gets its own box.
  for (int i = 0; i < shared; ++i) {
    if (contains(s.delEnv, i) || contains(s.delCovar, i)) continue;
    // The labels may not be loaded yet although the count is positive; the name is then left blank
    // instead of being read past the end of the list.
    const std::string label = i < static_cast<int>(s.envNames.size()) ? s.envNames[static_cast<std::size_t>(i)] : "";
    report.warning("Project error:\r\nVariable '" + label +
                       "' was left both in\r\ncovariable and env.variable data\r\nThis might produce problems in the "
                       "analysis.",
                   kBoxInformation, 3042);
  }
}

}  // namespace

// "x.dat" with folder /work/p gives /work/p/x.dat. With no folder, as in an untitled project, a
// relative name is returned unchanged and so is found from the current folder.
std::filesystem::path besideProject(const std::string& path, const std::filesystem::path& projectFolder) {
  const std::filesystem::path p(path);
  if (p.is_absolute() || projectFolder.empty()) return p;
  return projectFolder / p;
}

// The reverse of besideProject: /work/p/x.dat becomes "x.dat" for a project in /work/p, while
// /work/q/x.dat keeps its full path. A relative choice is returned as it is.
std::string nameInProject(const std::filesystem::path& chosen, const std::filesystem::path& projectFolder) {
  if (projectFolder.empty() || !chosen.is_absolute()) return chosen.string();
  const std::filesystem::path file = chosen.lexically_normal();
  std::error_code error;
  // The comparison of text comes first; equivalent then asks the disk, which recognises the folder
  // under another name, such as through a link. If that fails, the file counts as lying elsewhere
  // and keeps its full path.
  const bool inFolder = file.parent_path() == projectFolder.lexically_normal() ||
                        std::filesystem::equivalent(file.parent_path(), projectFolder, error);
  // A path that ends in a slash has no file name to shorten to, so it is returned whole.
  return inFolder && file.has_filename() ? file.filename().string() : chosen.string();
}

bool validateProject(const ProjectSettings& s, bool show, bool warn, const ValidationContext& context) {
  Reporter report(context.boxes, show, warn);
  if (const auto f = firstError(s)) return fail(report, *f);
  if (isLinear(s.analysisType) && (s.logA < 1 || s.logC < 1))
    report.numberedWarning("Project warning:\r\nLog-transformation might fail\r\n if some species data values are zero",
                           5141, 3031);
  if (const auto f = firstFileError(s, context.projectFolder)) return fail(report, *f);
  // By now firstFileError has refused a restricted design that has no blocks or an unknown
  // restriction, so the layout check works on a known kind.
  if (s.permutationTest) warnBlockSizes(s, report);

  // The run does analyse them: after the selection, against the axes of the chosen variables.
  if (!s.supplFile.empty() && s.forwardSelection)
    report.warning("Project note:\r\nPassive variables are analysed after\r\n forward selection, against the axes\r\n"
                   "  of the selected variables",
                   kBoxInformation, 3041);
  if (show) noteSharedVariables(s, report);
  return true;
}

}  // namespace gradwin
