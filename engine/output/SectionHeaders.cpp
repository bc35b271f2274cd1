/*
 * Writes the lines that open a section and describe the analysis behind it, in three forms:
 * compact, tabbed and print. Each form puts the run title first, then the options, then the
 * transformation. The compact and print forms give codes as numbers in fixed columns and share the
 * routine that lists the transformation values. The tabbed form puts the context's field separator
 * between its entries and spells many codes out as words, with a choice of lines that depends on
 * the analysis number.
 */
#include "output/SectionHeaders.h"

#include <algorithm>
#include <array>
#include <vector>

#include "output/FixedText.h"
#include "text/TextCuts.h"
#include "format/FormatWriter.h"
#include "format/NumericEdit.h"
#include "output/SignificantValue.h"

namespace engine {
namespace {

// Widens a setting to long long, the integer type in which the values are handed to the formats.
long long integer(int value) { return value; }

// A text by a code, blank for codes outside the table.
template <std::size_t N>
const char* byCode(const std::array<const char*, N>& texts, int code, int first) {
  // The code of the first text is `first`: with 1, code 4 takes the text at index 3, and code 0
  // gives -1 and so a blank.
  const int i = code - first;
  return i >= 0 && i < static_cast<int>(N) ? texts[static_cast<std::size_t>(i)] : "";
}

// Indexed by analysis number less 1, and the order matters: tabbedOptions treats 1-3 and 4-9 as
// groups with lines of their own. Numbers 8 and 9 share a name. The texts are padded on the left
// to the four columns of the A4 field.
const std::array<const char*, 10> kAnalysisNames{" PCA", " RDA", "HRDA", "  CA", " CCA",
                                                 "HCCA", " DCA", "DCCA", "DCCA", "N-ST"};
// Indexed by the detrending code itself, so the empty text at 0 has to stay. The names fill the
// ten columns of their field.
const std::array<const char*, 5> kDetrending{"", "DETR-SEGME", "DETR-POLY2", "DETR-POLY3", "DETR-POLY4"};

// Lines of `perLine` values, each beginning with `start`; one line even without values.
std::string transformationLines(const std::vector<double>& values, std::string_view start, std::size_t perLine,
                                std::string_view valueFormat) {
  // The format has to hold `perLine` values. Both callers pass 10: as 10F6.2, or as five groups of
  // two.
  const fmtio::Format format = fmtio::Format::compile("(" + std::string(valueFormat) + ")");
  std::string lines;
  std::size_t i = 0;
  // The body runs before the test, so that an empty list still gives a line with `start` alone.
  // Twelve values at ten to a line give one line of ten and one of two; the minimum stops the
  // second at the end of the list.
  do {
    std::vector<fmtio::OutItem> items(
        values.begin() + static_cast<std::ptrdiff_t>(i),
        values.begin() + static_cast<std::ptrdiff_t>(std::min(i + perLine, values.size())));
    lines += std::string(start) + (items.empty() ? "\n" : fmtio::formatLines(format, items));
    i += perLine;
  } while (i < values.size());
  return lines;
}

// Lays the couplets end to end, old value before new: (0,0) and (1,5) become 0, 0, 1, 5.
std::vector<double> coupletValues(const TableContext& c) {
  std::vector<double> values;
  for (const auto& couplet : c.transformation) values.insert(values.end(), couplet.begin(), couplet.end());
  return values;
}

// The multiplier is an integer (I6): "6 columns with no decimals" read back as a number
// from columns 52-57 by the data-file reader.
std::string compactOptions(const TableContext& c, int multiplier) {
  // The blank and the 18 characters of text take columns 1-19 and the eight I4 fields 20-51, which
  // leaves 52-57 to the multiplier. A longer text or a wider field before it would move it out of
  // those columns. The second line skips 19 columns to begin its numbers under the first.
  return fmtio::write("(1X,'GRADIX options -- ',8I4,I6)",
                      {integer(c.analysisNumber), integer(c.canonicalAxes), integer(c.covariables),
                       integer(c.scalingCode), integer(c.sampleCentring[0]), integer(c.sampleCentring[1]),
                       integer(c.speciesCentring[0]), integer(c.speciesCentring[1]), integer(multiplier)}) +
         fmtio::write("(19X,4I4,F6.2,2I4)",
                      {integer(c.detrending), integer(c.downweighting), integer(c.rescalingCycles), integer(c.segments),
                       c.threshold, integer(c.sampleRanking), integer(c.speciesRanking)});
}

// The compact options lines with the field separator before every number.
std::string separatedOptions(const TableContext& c, int multiplier) {
  // The view `s` points into `sep`, which therefore has to outlive the formatting. A separator
  // goes before each number, so the columns differ from those of the compact lines.
  const std::string sep(1, c.fieldSeparator);
  const std::string_view s = sep;
  return fmtio::write("(' GRADIX options -- ',8(A,I4),A,I6)",
                      {s, integer(c.analysisNumber), s, integer(c.canonicalAxes), s, integer(c.covariables), s,
                       integer(c.scalingCode), s, integer(c.sampleCentring[0]), s, integer(c.sampleCentring[1]), s,
                       integer(c.speciesCentring[0]), s, integer(c.speciesCentring[1]), s, integer(multiplier)}) +
         fmtio::write("(19X,4(A,I4),A,F6.2,2(A,I4))",
                      {s, integer(c.detrending), s, integer(c.downweighting), s, integer(c.rescalingCycles), s,
                       integer(c.segments), s, c.threshold, s, integer(c.sampleRanking), s, integer(c.speciesRanking)});
}

// Picks the options line by analysis number: centring and standardisation for 1-3, detrending and
// downweighting for 4-9, and the numeric lines for the rest. The multiplier is written in that
// last case only.
std::string tabbedOptions(const TableContext& c, int multiplier) {
  const std::string sep(1, c.fieldSeparator);
  const std::string_view s = sep;
  if (c.analysisNumber >= 1 && c.analysisNumber <= 3)
    return fmtio::write("(' Cent./stand.',A,'by samples:',A,I2,A,I2,A,'by species:',A,I2,A,I2)",
                        {s, s, integer(c.sampleCentring[0]), s, integer(c.sampleCentring[1]), s, s,
                         integer(c.speciesCentring[0]), s, integer(c.speciesCentring[1])});
  if (c.analysisNumber >= 4 && c.analysisNumber <= 9) {
    const char* detrending = byCode(kDetrending, c.detrending, 0);
    const char* downweighting = c.downweighting != 0 ? "Downweight" : "";
    // Rescaling, segments and threshold are given for detrending by segments (code 1) alone;
    // otherwise the line ends after the downweighting field.
    if (c.detrending != 1) return fmtio::write("(A10,A,A10)", {detrending, s, downweighting});
    return fmtio::write(
        "(A10,A,A10,A,'Rescaling:',A,I2,A,'Segments:',A,I3,A,'Threshold:',A,F5.2)",
        {detrending, s, downweighting, s, s, integer(c.rescalingCycles), s, s, integer(c.segments), s, s, c.threshold});
  }
  return separatedOptions(c, multiplier);
}

// The square root, the logarithm and no transformation are held as two couplets whose
// second old value carries the code (2 square root, 1 logarithm, 0 none).
std::string tabbedTransformation(const TableContext& c) {
  const auto& t = c.transformation;
  if (t.size() == 2) {
    // The code is held as a double, so the limits lie just under 2 and 1 instead of asking for
    // equality. The larger one is tested first, as a 2 would pass the test for 1 too.
    const double marker = t[1][0];
    if (marker > 1.999) return " Squareroot-transformation\n";
    if (marker > 0.999) return " Log-transformation\n";
    return " No transformation\n";
  }
  // Counts couplets, not single numbers: those after the fiftieth are left out of both lines.
  constexpr std::size_t kMostValues = 50;
  const std::string sep(1, c.fieldSeparator);
  // The first text is 15 characters long, matched by 15 blanks on the second line, and both
  // captions have seven. Old and new values of a couplet thus stay in the same field of their
  // lines.
  std::string before = " Transformation" + sep + "BEFORE:";
  std::string after = std::string(15, ' ') + sep + "AFTER :";
  for (std::size_t i = 0; i < std::min(t.size(), kMostValues); ++i) {
    before += sep + editSignificantWhole(t[i][0], 8, 3);
    after += sep + editSignificantWhole(t[i][1], 8, 3);
  }
  return before + '\n' + after + '\n';
}

}  // namespace

// The title is held at 80 characters but A79 writes the first 79, which with the leading blank
// makes a line of 80. The multiplier is an int, so a factor below 1 cannot be passed here.
std::string compactHeader(const TableContext& context, const std::string& runTitle, int multiplier) {
  return fmtio::write("(1X,A79)", {platform::fixedField(runTitle, kTitleLength)}) +
         compactOptions(context, multiplier) +
         transformationLines(coupletValues(context), " Transformation", 10, "10F6.2");
}

// The title goes out at its full 80 characters here. Rankings that are off leave blank fields and
// keep their separators, so the number of fields on the options line does not change.
std::string tabbedHeader(const TableContext& context, const std::string& runTitle, int multiplier) {
  const std::string sep(1, context.fieldSeparator);
  const std::string_view s = sep;
  const char* sampleRanking = context.sampleRanking != 0 ? "Samp-ranki" : "";
  const char* speciesRanking = context.speciesRanking != 0 ? "Spec-ranki" : "";
  return fmtio::write("(1X,A)", {platform::fixedField(runTitle, kTitleLength)}) +
         fmtio::write(
             "(1X,A4,A,' Canonical axes:',A,I2,A,' Covariables:',A,I3,A,' Scaling:',A,I2,A,A10,A,A10)",
             {byCode(kAnalysisNames, context.analysisNumber, 1), s, s, integer(context.canonicalAxes), s, s,
              integer(context.covariables), s, s, integer(context.scalingCode), s, sampleRanking, s, speciesRanking}) +
         tabbedOptions(context, multiplier) + tabbedTransformation(context);
}

// The multiplier comes as finished text, at most six columns for A6, because in the print file it
// may be a fraction such as 0.01 or have an exponent.
std::string printHeader(const TableContext& context, const std::string& runTitle, const std::string& multiplier) {
  const TableContext& c = context;
  // A 1 in the first column is the Fortran carriage control for a new page; the lines after it
  // begin with a blank, which stands for ordinary spacing.
  return "1\n" + fmtio::write("(1X,A)", {platform::fixedField(runTitle, kTitleLength)}) +
         fmtio::write(
             "(1X,'GRADIX -- Analysis',I3,' Canonical axes',I2,' Covariables',I3,' Scaling ',I2,"
             "' Cent./stand. by samples:',I2,'/',I1,' by species:',I2,'/',I1,' Multiplier ',A6)",
             {integer(c.analysisNumber), integer(c.canonicalAxes), integer(c.covariables), integer(c.scalingCode),
              integer(c.sampleCentring[0]), integer(c.sampleCentring[1]), integer(c.speciesCentring[0]),
              integer(c.speciesCentring[1]), std::string_view(multiplier)}) +
         fmtio::write(
             "(10X,' Detrending',I2,' Downweighting',I2,' Rescaling',I2,' Segments',I3,' Threshold',F5.2,"
             "' Ranking by samples/species:',I2,'/',I1)",
             {integer(c.detrending), integer(c.downweighting), integer(c.rescalingCycles), integer(c.segments),
              c.threshold, integer(c.sampleRanking), integer(c.speciesRanking)}) +
         transformationLines(coupletValues(c), " Transformation", 10, "5(6X,2F8.2:)");
}

}  // namespace engine
