#include "distord/core/Calculation.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <string>

#include "distord/core/AnalysisReport.h"
#include "common/OutputRefusal.h"
#include "distord/core/CalculationStop.h"
#include "distord/core/DataPreparation.h"
#include "distord/core/DistanceMatrixFile.h"
#include "distord/core/DistanceMeasure.h"
#include "distord/core/PcoaOutputFile.h"
#include "datafilewriter/LabelText.h"
#include "datafilewriter/Printed.h"
#include "distord/core/SourceData.h"
#include "distord/core/WorkEstimate.h"
#include "dialogs/WriteConsent.h"
#include "files/RegularFile.h"
#include "files/WritePlace.h"
#include "files/WriteTarget.h"
#include "io/KnownFiles.h"

namespace distord {
namespace {

using platform::MessageIcon;

bool namesExistingFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

// False when the user wants the calculation stopped.
bool pathsAccepted(const DistordOptions& options, platform::UserPrompt& prompt,
                   const platform::GivenConsent& outputConsent) {
  if (!namesExistingFile(options.inputPath)) {
    const std::string why = options.inputPath.empty()
                                ? std::string("No file was named.")
                                : options.inputPath + ": " + platform::regularFile(options.inputPath).reason();
    prompt.tell("Cannot open the specified input file!\r\n" + why, MessageIcon::Warning);
    return false;
  }
  if (options.outputPath.empty()) {
    prompt.tell("No output file specified!", MessageIcon::Warning);
    return false;
  }
  // Checked whatever the save dialog agreed to: the input may have been changed since.
  if (const std::string refusal = outputRefusal(options); !refusal.empty()) {
    prompt.tell(refusal, MessageIcon::Warning);
    return false;
  }
  if (outputConsent.covers(options.outputPath)) return true;
  // A plain file of that name gets the program's own question; anything else (a link, a folder,
  // a hidden name) the question every program asks, naming where the write would land.
  // A file that is never written (read-only, say) is refused by that question's rules.
  const platform::WriteTarget target = platform::writeTargetOf(options.outputPath);
  if (target.reach == platform::WriteReach::File && !target.throughLink && !target.hidden &&
      platform::writeRefusal(target).empty()) {
    // Where the write lands as the question is asked: the save writes only there (WritePlace.h).
    const platform::WritePlace place = platform::writePlaceOf(options.outputPath);
    const std::string known = engine::knownFileText(target.reached);
    const std::string exists = known.empty() ? "already exists!" : "already exists and is " + known + "!";
    if (!prompt.askYesNoDefaultNo("Specified output file\r\n" + options.outputPath + "\r\n" + exists + " Overwrite it?",
                                  MessageIcon::Question))
      return false;
    platform::rememberAgreedPlace(options.outputPath, place);
    return true;
  }
  return platform::consentToWrite(prompt, options.outputPath, engine::knownFileText);
}

// A read of the matrix file that failed, with the system's reason.
struct MatrixReadFailure {
  std::string reason;
};

DistanceMatrix matrixFromFile(const std::string& path, platform::WorkProgress& progress) {
  progress.report(kReadingStage, 0.0);
  fmtio::FileLineSource lines(path);
  const auto refusal = [&](const std::string& reason) {
    return CalculationStop("Failed to open specified input file!\r\n" + path + ": " + reason);
  };
  if (!lines.isOpen()) throw refusal(lines.error());
  // A failed read is no end of the matrix.
  lines.onReadFailure = [](const std::string& reason) { throw MatrixReadFailure{reason}; };
  try {
    return readDistanceMatrix(lines, progress);
  } catch (const MatrixReadFailure& failure) {
    throw refusal(failure.reason);
  } catch (const CalculationStop& stop) {
    // What is wrong in the matrix is told with the file it is in.
    throw CalculationStop("Distance matrix file " + path + ":\r\n" + stop.what(), stop.icon());
  }
}

// Asks before a calculation that would take beyond reasonable time; No stops it without a box.
void confirmLongCalculation(int samples, int species, platform::UserPrompt& prompt) {
  if (const std::optional<std::string> question = longCalculationQuestion(samples, species))
    if (!prompt.askYesNoDefaultNo(*question, MessageIcon::Question)) throw CalculationStop("");
}

DistanceMatrix matrixFromData(const DistordOptions& options, GradDatDEntry reader, platform::UserPrompt& prompt,
                              ReportFacts& facts, platform::WorkProgress& progress) {
  SampleTable table = readSourceData(options.inputPath, reader, prompt, progress);
  facts.species = table.species;
  transformData(table, options.transformation);
  std::vector<char> kept(static_cast<std::size_t>(table.species), 1);
  if (options.minOccurrences > 1 && options.minOccurrences < table.samples) {
    const int omitted = omitRareSpecies(table, options.minOccurrences, kept);
    if (omitted == table.species)
      throw CalculationStop(formatting::printed("%i species were omitted!", omitted) + "\r\nNo species were left!");
    if (omitted > 0) prompt.tell(formatting::printed("%i species were omitted!", omitted), MessageIcon::Information);
  }
  confirmLongCalculation(table.samples, static_cast<int>(std::count(kept.begin(), kept.end(), 1)), prompt);
  return computeDistances(table, options.distanceType, kept, progress);
}

}  // namespace

std::string outputRefusal(const DistordOptions& options) {
  return tools::outputRefusal(options.outputPath,
                              {{options.inputPath, options.matrixInput ? "this run's distance matrix file"
                                                                       : "this run's input data file"}});
}

std::optional<std::string> calculate(const DistordOptions& options, GradDatDEntry reader,
                                     platform::UserPrompt& prompt, const platform::GivenConsent& outputConsent,
                                     platform::WorkProgress& progress) {
  if (!pathsAccepted(options, prompt, outputConsent)) return std::nullopt;
  try {
    ReportFacts facts;
    DistanceMatrix matrix;
    if (options.matrixInput) {
      matrix = matrixFromFile(options.inputPath, progress);
      confirmLongCalculation(matrix.samples, 0, prompt);
    } else {
      matrix = matrixFromData(options, reader, prompt, facts, progress);
    }
    facts.samples = matrix.samples;
    const std::vector<std::string> names = matrix.names;
    std::string namesNote;
    for (const std::string& note :
         {datafile::numberedLabelsNote(matrix.numberedNames), datafile::cutLabelsNote(matrix.cutNames)})
      if (!note.empty()) namesNote += "\r\n" + note;
    const PrincipalCoordinates coordinates =
        principalCoordinates(std::move(matrix), options.lingoesCorrection, prompt, progress);
    // A full disk, a read-only folder and a lock each need something else of the user.
    const OutputHeading heading{options.inputPath, options.matrixInput ? "" : distanceName(options.distanceType),
                                options.lingoesCorrection};
    if (const std::string failure = writePcoaOutput(options.outputPath, heading, coordinates, names, progress);
        !failure.empty())
      throw CalculationStop("Cannot create the specified output file!\r\n" + options.outputPath + ": " + failure);
    return analysisReport(options, facts, coordinates) + namesNote;
  } catch (const platform::WorkCancelled&) {
    return std::nullopt;
  } catch (const CalculationStop& stop) {
    if (*stop.what() != '\0') prompt.tell(stop.what(), stop.icon());
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    // The small work arrays have no message of their own; the run still ends cleanly.
    prompt.tell("Out of memory!", MessageIcon::Warning);
    return std::nullopt;
  }
}

}  // namespace distord
