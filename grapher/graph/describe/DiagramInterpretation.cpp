/*
 * Turns a diagram's components into blocks of explanatory text. InterpretDiagram notes in a
 * Setting what the whole diagram holds, asks ComponentText about each component and PairText about
 * each pair, and puts a heading and an announcing sentence before their paragraphs. The wording
 * depends on the class that ClassOf derives from the display code, on the item kind, and on the
 * analysis type and scaling. A paragraph travels as its text and a picture number; an empty text
 * means there is nothing to say. The words from NounOf are printed and also compared, so changing
 * them changes which text is chosen.
 */
#include "graph/describe/DiagramInterpretation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "asciicase/AsciiCase.h"
#include "project/imports/ConInfo.h"

namespace graph {
namespace {

using Block = InterpretationBlock;

// The pattern with each "%s" replaced by the next value, in order.
std::string Format(std::string_view pattern, std::initializer_list<std::string_view> values) {
  // Inserted values are not scanned again, so a "%s" inside one stays as it is. Once the values
  // run out, further "%s" are copied literally, and surplus values are ignored. With "%s: %s" and
  // the values "a" and "b" the result is "a: b".
  std::string out;
  auto value = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && value != values.end()) {
      out += *value++;
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// Opens with the full stop that ends the sentence it is appended to, then starts a new line.
constexpr const char* kSamplePies =
    ".\r\nThe sample symbols are replaced by pie symbols. Segmentation of these symbols into slices is based on "
    "currently active classification of species. Relative size of particular pie-slice corresponds to relative "
    "importance (measured either by the presence or by its quantity) of the species belonging to a particular class "
    "in the corresponding sample.";
constexpr const char* kSpeciesPies =
    ".\r\nSpecies symbols are replaced by pie symbols. Segmentation of these symbolsinto slices is based on currently "
    "active classification of samples. Relative size of particular pie-slice corresponds to relative importance "
    "(measured either by number of presences or sum of abundances) of the current species in the particular class "
    "of samples.";

// Bit 0x10 marks pies and is independent of the low four bits, which ClassOf reads: code 17 is
// 0x11, pies drawn in the place of points.
bool Pies(const PlotCompInfo& c) { return (c.displayCode & 0x10) != 0; }

// Sorts a component by how it is read: 0 as points, 1 as arrows, 2 as part of a T-value biplot, 3
// as an attribute plot, 4 as regression coefficient arrows. Negative results have no text. Code 17
// with kind 1 gives 17 & 0xF = 1 and so class 0; code 2 with kind 7 gives class 4.
int ClassOf(const PlotCompInfo& c) {
  switch (c.displayCode & 0xF) {
    case 1: return c.itemKind == 4 ? 2 : 0;
    case 2: return c.itemKind == 4 ? 2 : c.itemKind == 7 ? 4 : 1;
    case 4: return 3;
    case 8: return -1;
    default: return -2;
  }
}

std::string PluralName(const PlotCompInfo& c) {
  switch (c.itemKind) {
    // Compares the whole display code, pie bit included: 1 gives points, 17 gives pies, and any
    // other code is called arrows.
    case 1: return c.displayCode == 1 ? "species points" : c.displayCode == 17 ? "species pies" : "species arrows";
    case 2:
      if (IsCentroidComponent(c)) return c.passive ? "centroids of suppl. variables" : "centroids of env. variables";
      return Pies(c) ? "sample pies" : "sample points";
    case 3:
      // Environmental variables shown as points have no name here; ComponentText has no text for
      // them either.
      if (c.displayCode == 1) return {};
      return c.passive ? "suppl. variable arrows" : "env. variable arrows";
    case 4: return "T-value biplot arrows";
    case 6: return "regression models";
    case 7: return "Regression coefficient arrows";
    default: return {};
  }
}

std::string Capitalised(std::string s) {
  // The check keeps an empty name from being indexed; PluralName returns one for kinds it does not
  // know.
  if (!s.empty()) s[0] = asciicase::upper(s[0]);
  return s;
}

struct Noun {
  std::string one;
  std::string many;
};

// Projection and PairText compare these strings with "species" and "sample" and search them for
// "class", so a reworded noun must be changed there too. An unknown kind gives two empty strings,
// which match none of those tests.
Noun NounOf(const PlotCompInfo& c) {
  switch (c.itemKind) {
    case 1: return {"species", "species"};
    case 2:
      if (IsCentroidComponent(c)) {
        const std::string one = c.passive ? "supplementary class" : "class";
        return {one, one + "es"};
      }
      return {"sample", "samples"};
    case 3:
    case 7: {
      const std::string one = c.passive ? "supplementary variable" : "environmental variable";
      return {one, one + "s"};
    }
    case 4: return {"variable", "variables"};
    default: return {};
  }
}

const char* Word(const PlotCompInfo& c) { return c.passive ? "suppl." : "env."; }

bool IsOneOf(int v, std::initializer_list<int> values) { return std::find(values.begin(), values.end(), v) != values.end(); }

// What the paragraphs need to know about the diagram as a whole. The project information is
// borrowed and may be null; scaling() reads through it unchecked, so a caller must test con first.
struct Setting {
  const grapher::ConInfo* con;
  bool unimodal;
  bool speciesPresent;
  bool samplesPresent;
  int scaling() const { return con->scalingCode; }
};

// Species arrows, or species points to be read as arrow tips.
std::string SpeciesArrows(const std::string& name, const Setting& s, bool points) {
  std::string t = name + ": each arrow points in the direction of steepest increase of values for the corresponding species";
  // Without project information the scaling is unknown, so the reading is offered under a
  // condition instead of being stated.
  if (!s.con)
    t += ". If the scaling of ordination scores was focused on species correlations, the following interpretation can "
         "be used";
  t += ". The angles between arrows indicate correlations (or covariance) between the species. Alternatively, we can "
       "read the approximated correlations of one species with the others by projecting the arrowheads of the other "
       "species onto the imaginary axis spanned in the direction of that species' arrow";
  // The reservation needs a known scaling other than 1 or 4 and samples in the same diagram. With
  // scaling 2 it appears if samples are present; a diagram of species alone goes without it.
  if (s.con && !IsOneOf(s.scaling(), {1, 4}) && s.samplesPresent)
    t += ". This approximation is not optimal, because the scaling of scores is not focused on inter-species "
         "correlations";
  if (points)
    t += ". The actual diagram displays points, but these should be interpreted as tips of arrowheads. A diagram "
         "containing arrows would be more appropriate in this situation";
  return t;
}

std::string VariableArrows(const std::string& name, const PlotCompInfo& c, const Setting& s) {
  const char* w = Word(c);
  std::string t = Format(
      "%s: each arrow points in the expected direction of the steepest increase of values of %s variable", {name, w});
  if (!s.con)
    return t + ". More detailed suggestions cannot be made because the information about the scaling of ordination "
               "scores used in the analysis is not available";
  // These scalings end the text with marginal effects, so the angles between arrows are not
  // explained for them. Scaling 3 stops here; scaling 1 goes on to the angles, and scaling 2 gets
  // the angles and the reservation after them.
  if (IsOneOf(s.scaling(), {0, 3, 6, 9}))
    return t + Format(". Each arrow shows the marginal effect of the particular %s variable upon the sample scores in "
                      "the ordination diagram", {w});
  t += Format(". The angles between arrows indicate correlations between individual %s variables. More precisely, we "
              "can read the approximated correlations of one %s variable with the others by projecting their "
              "arrowheads onto the imaginary axis running in the direction of that variable's arrow", {w, w});
  if (!IsOneOf(s.scaling(), {1, 4, 7, 10}))
    t += ". This approximation is not optimal, because the scaling of scores is not focused on species";
  return t;
}

std::string DistancePhrase(const Setting& s) {
  // Starts with a comma because it continues a sentence. Callers use it only when con is set,
  // since without it unimodal is false merely for lack of knowledge.
  return Format(", measured by their %s distance", {s.unimodal ? "Chi-square" : "Euclidean"});
}

// The paragraph of one component and its picture; no text for the classes without one.
std::pair<std::string, int> ComponentText(const PlotCompInfo& c, const Setting& s) {
  const std::string name = Capitalised(PluralName(c));
  switch (ClassOf(c)) {
    case 3: {
      std::string t =
          "The distribution of attribute values is visualized either by a symbol plot, where the diameter of symbols "
          "is proportional to the attribute value for this particular point, or by a contour plot summarizing a "
          "fitted regression model. Positions of symbols or original data points used to fit the regression model "
          "correspond to scores in ordination space and this gives intuitive interpretation to the horizontal and "
          "vertical axes of this diagram";
      // The pie explanation depends on what the pies replace: sample pies are sliced by classes of
      // species, species pies by classes of samples. Code 20, which is 0x14, is class 3 with the
      // pie bit and gets one of them.
      if (Pies(c) && c.itemKind == 2) t += kSamplePies;
      if (Pies(c) && c.itemKind == 1) t += kSpeciesPies;
      return {t, 0};
    }
    case 4:
      return {name + ": each arrow points in the expected direction of the steepest increase of values of the "
                     "corresponding environmental variable, assuming the other environmental variables are held at "
                     "their mean values. Therefore, these arrows represent the conditional effects of environmental "
                     "variables, while the normal biplot scores represent the marginal effects of the variables upon "
                     "the species data",
              0};
    case 0:
      // Kind 2 covers both samples and centroids; centroids are explained as classes of samples,
      // but share the distance measure, the reservation and the picture with samples.
      if (c.itemKind == 2) {
        std::string t =
            IsCentroidComponent(c)
                ? name + ": if the individual symbols represent dummy variables corresponding to individual levels of "
                         "a factor, we can interpret them as individual groups (classes) of samples. Therefore, the "
                         "distance between the symbols approximates the average dissimilarity of species composition "
                         "between the two sample classes being compared"
                : name + ": the distance between the symbols in the diagram approximates the dissimilarity of their "
                         "species composition";
        if (s.con) {
          t += DistancePhrase(s);
          // Without species in the diagram the reservation is left out. With them it appears for
          // scaling 1, for example, but not for 0, 3, 6 or 9.
          if (s.speciesPresent && !IsOneOf(s.scaling(), {0, 3, 6, 9}))
            t += ". This approximation is not optimal, because the scaling of scores is not focused on inter-sample "
                 "distances";
        }
        if (Pies(c)) t += kSamplePies;
        return {t, 231};
      }
      // The empty text makes InterpretDiagram drop the paragraph, so the picture number has no
      // effect.
      if (c.itemKind == 3) return {"", 231};
      // In an analysis that is known not to be unimodal, species points are read as the tips of
      // arrows, hence the arrow text with its closing remark about points. PairText treats such
      // points the same way.
      if (s.con && !s.unimodal)
        return {c.itemKind == 1 ? SpeciesArrows(name, s, true) : VariableArrows(name, c, s), 231};
      {
        // Reached for unimodal analyses and also when no project information exists; in the latter
        // case the distance is described without naming its measure.
        std::string t = name + ": the distance between the symbols in the diagram approximates the dissimilarity of "
                               "distribution of relative abundance of those species across the samples";
        if (s.con) {
          t += DistancePhrase(s);
          // Mirrors the test for samples with the roles exchanged: here the samples' presence
          // calls for the reservation, and scalings 7 and 10 make it needless.
          if (s.samplesPresent && !IsOneOf(s.scaling(), {7, 10}))
            t += ". This approximation is not optimal, because the scaling of scores is not focused on inter-species "
                 "distances";
        }
        t += ". Points in proximity correspond to species often occurring together";
        if (Pies(c)) t += kSpeciesPies;
        return {t, 231};
      }
    case 1:
      return {c.itemKind == 1 ? SpeciesArrows(name, s, false) : VariableArrows(name, c, s), 230};
    // Classes 2, -1 and -2 say nothing on their own; a T-value biplot is explained by PairText,
    // where two components meet.
    default:
      return {"", -1};
  }
}

// A search instead of a comparison, so that "supplementary class" is found as well as "class".
bool HasClass(const Noun& n) { return n.one.find("class") != std::string::npos; }

std::string ClassDistance(const Noun& a, const Noun& b, const char* measure) {
  return Format("The distance between a %s point and a %s point approximates the dissimilarity (measured by %s "
                "distance) of the average species composition of the two classes", {a.one, b.one, measure});
}

// Takes the noun of the classes as other; first and second are the adjectives that go before the
// two mentions of species composition.
std::string SampleMembership(const std::string& other, const char* first, const char* second) {
  return Format("The distance of selected sample point from %s points predicts the sample membership in one of the "
                "classes. It can be also seen as the relative dissimilarity between %s species composition of that "
                "sample and average %s species composition of samples belonging to individual classes.", {other, first, second});
}

// Explains one set of symbols projected onto the arrows of another. The nouns alone decide the
// text, so the two may come in either order. The cases are neither species nor samples, samples
// without species, species without samples, and both together.
std::string Projection(const Noun& a, const Noun& b) {
  const bool species = a.one == "species" || b.one == "species";
  const bool sample = a.one == "sample" || b.one == "sample";
  if (!species && !sample) {
    // The side whose noun contains "class" supplies the projected symbols, and the other side
    // names the arrow. Classes and environmental variables give "Symbols of individual classes"
    // and "arrow of particular environmental variable", whichever comes first.
    const bool aClass = HasClass(a);
    const Noun& classes = aClass ? a : b;
    const Noun& other = aClass ? b : a;
    return Format("Symbols of individual %s can be projected perpendicularly onto the line overlaying the arrow of "
                  "particular %s. These projections can be used to approximate the average value of that variable in "
                  "individual classes. Projection points are in the order of the predicted increase of the average "
                  "value of that variable. The predicted increase occurs in the direction indicated by the arrow", {classes.many, other.one});
  }
  if (!species) {
    // Picks the noun that is not "sample", which then fills all three places.
    const std::string& n = (a.one == "sample" ? b : a).one;
    return Format("The sample symbols can be projected perpendicularly onto the line overlaying the arrow of "
                  "particular %s. These projections can be used to approximate the variable values in individual "
                  "samples. The sample points are in the order of predicted increase of values of the particular %s. "
                  "The redicted increase occurs in the direction indicated by the arrow. The sample points projecting "
                  "onto the coordinate origin are predicted to correspond to samples with an average value of that %s", {n, n, n});
  }
  if (!sample) {
    const Noun& other = a.one == "species" ? b : a;
    // The roles differ in the two texts: with a variable, the species symbols are projected onto
    // its arrow; with classes, the class symbols are projected onto the species' arrow.
    if (!HasClass(other))
      return Format("The species symbols can be projected perpendicularly onto the line overlaying the arrow of "
                    "particular %s. These projections can be used to approximate the optima of individual species in "
                    "respect to values of that %s. Species projection points are in the order of the predicted "
                    "increase of optimum value for that variable", {other.one, other.one});
    return Format("Symbols of individual %s can be projected perpendicularly onto the line overlaying the arrow of "
                  "particular species. These projections can be used to approximate the average abundance of that "
                  "species in individual classes of samples. Projection points are in the order of the predicted "
                  "increase of the abundance of particular species across the classes. The increase is predicted to "
                  "occur in the direction indicated by the arrow. In analyses where centering by species was performed "
                  "(most analyses), the classes projecting onto the coordinate origin are predicted to have the "
                  "average value of that species near to the global average value of that species in data", {other.many});
  }
  return "The sample symbols can be projected perpendicularly onto the line overlaying the arrow of particular species. "
         "These projections can be used to approximate the abundance of that species in individual samples. The sample "
         "points are in the order of predicted increase of abundance of the particular species. The predicted increase "
         "occurs in the direction indicated by the arrow. In analyses where centering by species was performed (most "
         "analyses), the sample points projecting onto the coordinate origin are predicted to correspond to samples "
         "with average value of that species";
}

// Explains how two components are read together, testing the special biplots first and then the
// combinations of points and arrows. Everything from the first return on may rely on con being
// set.
std::pair<std::string, int> PairText(const PlotCompInfo& a, const PlotCompInfo& b, const Setting& s) {
  const int ca = ClassOf(a);
  const int cb = ClassOf(b);
  // Attribute plots and components without a class have no joint reading, and without project
  // information the right distance or correlation cannot be named. The zero class is valid, hence
  // the test for below zero.
  if (ca < 0 || cb < 0 || ca == 3 || cb == 3 || !s.con) return {"", 0};
  const Noun na = NounOf(a);
  const Noun nb = NounOf(b);
  if (ca == 2) {
    const char* w = Word(a.itemKind == 3 ? a : b);
    return {Format("This is a T-value biplot diagram. Both species and %s variables are represented by arrows. A "
                   "T-value biplot can be used to approximate the T values of the regression coefficients, which we "
                   "would get for a multiple regression with a particular species acting as the response variable "
                   "and the %s variables as predictors. We can project the tips of %s variable arrows onto a line "
                   "overlaying the arrow of a particular species. If the %s variable arrowhead projects on the line "
                   "further from the origin than the species' arrowhead, we deduce that the corresponding T-value of "
                   "regression coefficient has a value larger than 2.0. This holds true also for projections onto the "
                   "line going in the opposite direction, with the implied T value being less than -2.0. If Van Dobben "
                   "circles are drawn for a particular explanatory variable, the species predicted to change their "
                   "abundance with the changing value of that particular variable are those with arrow-tips enclosed "
                   "within one of the two circles. Those preferring higher values of the env. variables are enclosed "
                   "by the positive circle (i.e. circle adjacent to the environm. variable's arrow-tip or symbol). "
                   "Those with preference for low values of the corresponding environmental variable have their "
                   "arrow-tips enclosed by the negative (mirror) circle. A significant response is again represented "
                   "by an approximation of the T-value of the regression coefficient being larger than 2.0 in absolute "
                   "value", {w, w, w, w}),
            233};
  }
  // Regression arrows may be on either side. Whether the analysis is unimodal decides if species
  // are called points or arrows, what the projection runs onto, and which note on weighting or
  // centring closes the text.
  if (ca == 4 || cb == 4) {
    std::string t = Format(
        "This is a regression biplot diagram. It contains %s for species and arrows for individual environmental "
        "variables. These two types of entities can be used together to approximate the values of the regression (or "
        "canonical) coefficients from a multiple regression model, fitted separately for each species. We can obtain "
        "estimates of the values of individual canonical (for constrained ordination axes) or regression (for "
        "unconstrained axes) coefficients by projecting the endpoints of arrows for environmental variables onto "
        "species %s. You must note, however, that these coefficients are for standardized predictors (environmental "
        "variables) ", {s.unimodal ? "points" : "arrows", s.unimodal ? "segment, obtained by connecting origin with species point" : "arrow"});
    t += s.unimodal ? "and also the species values were relativized by the weighted averaging algorithm and this is a "
                      "weighted regression using the sample weights from the analysis"
                    : "and also the species (response variables) were centered and possibly standardized, depending on "
                      "the analysis options";
    return {t, 229};
  }
  // Taken from the nouns, so centroids count as classes and not as samples, although both have
  // item kind 2.
  const bool species = na.one == "species" || nb.one == "species";
  const bool sample = na.one == "sample" || nb.one == "sample";
  const bool classes = HasClass(na) || HasClass(nb);
  if (ca == 0 && cb == 0) {
    // Two sets of points in a unimodal analysis are read by distance. The tests narrow down in
    // order: neither species nor samples, species without samples, samples without classes, and
    // last samples with classes.
    if (s.unimodal) {
      if (!sample && !species) return {ClassDistance(na, nb, "Chi-square"), 232};
      if (!sample) {
        // The noun that is not "species", in its plural form, so the order of the two components
        // does not matter.
        const std::string& other = (na.one == "species" ? nb : na).many;
        return {Format("The distance of a species point and symbols of individual %s shows the relative preference of "
                       "that species for the individual %s. The species is predicted to occur with the highest "
                       "relative frequency (or with the highest probability) in classes with their symbols close to "
                       "that species' point", {other, other}),
                232};
      }
      if (!classes)
        return {"The distance between a sample point and species points approximates the (predicted) relative "
                "frequency (or probability of occurrence) of species in that sample. Similarly, samples where a "
                "particular species has higher frequency tend to have their symbols clustered around that species "
                "point. If you selected biplot scaling in the analysis and gradients of species composition, as "
                "represented by the ordination axes are not too long, you can also apply biplot rule. To do so, "
                "connect (imaginarily) a species point with the coordinate origin (zero point) and then "
                "perpendicularly project the sample points onto this line. Samples projecting on the line part in the "
                "direction towards the species point and beyond it are predicted to have a higher relative frequency "
                "than samples projecting onto the line part in opposite direction",
                232};
      return {SampleMembership((na.one == "sample" ? nb : na).one, "relative", "relative"), 232};
    }
    // Outside unimodal analyses species points stand for arrow tips, so a pair with species is
    // read by projection and not by distance.
    if (species) return {Projection(na, nb), 229};
    if (!sample) return {ClassDistance(na, nb, "Euclidean"), 232};
    return {SampleMembership((na.one == "sample" ? nb : na).one, "", ""), 232};
  }
  // One side points and the other arrows, in either order; Projection finds out from the nouns
  // which is which.
  if ((ca == 0 && cb == 1) || (ca == 1 && cb == 0)) return {Projection(na, nb), 229};
  if (ca == 1 && cb == 1) {
    const bool speciesFirst = species;
    // Species are named first whatever the order of the components, because the sentence adds an
    // "s" to the second noun only. An environmental variable and species give "between species and
    // environmental variables". The chosen string may be a temporary, which the const reference
    // keeps alive to the end of the block.
    const std::string& first = speciesFirst ? std::string("species") : na.one;
    const std::string& second = speciesFirst ? (na.one == "species" ? nb : na).one : nb.one;
    return {Format("You can approximate %s correlation (or covariance, depending on the standardization option used "
                   "in the analysis) between %s and %ss by a perpendicular projection of one arrow-tip onto the line "
                   "overlaying the other arrow. If the projection point lies far from the coordinate origin, in the "
                   "direction indicated by the arrow, the two variables are predicted to have a positive correlation "
                   "(covariance). If, on the other hand, the projection point lies in an opposite direction, the two "
                   "variables are predicted to have a negative correlation (covariance). A projection point near the "
                   "coordinate origin (zero point) suggests that the two variables have a low correlation. A similar "
                   "interpretation can be based on the angle between the compared two arrows", {s.unimodal ? "weighted" : "", first, second}),
            228};
  }
  return {"", 0};
}

// Splits at line feeds, strips one carriage return from each end and drops what is then empty:
// "A\r\n\r\nB" gives "A" and "B". A line of blanks is kept.
std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
    // For the last line end equals the size, so start passes it and the loop ends, even when the
    // text is empty.
    start = end + 1;
  }
  return lines;
}

}  // namespace

bool IsCentroidComponent(const PlotCompInfo& info) {
  // The component is asked only for kind 2 and only when there is one; without it, kind 2 is
  // treated as samples.
  return info.itemKind == 2 && info.component && info.component->IsCentroid();
}

std::vector<InterpretationBlock> InterpretDiagram(const std::vector<PlotCompInfo>& components,
                                                  const grapher::ConInfo* con, const std::string* description,
                                                  bool showPictures) {
  std::vector<Block> out;
  out.push_back({Block::Kind::kHeading, "Diagram Interpretation\r\n", 0});
  if (!con)
    out.push_back({Block::Kind::kBoldPlain,
                   "Explanation of this diagram is limited by the fact the corresponding GradPlot project is not "
                   "currently available.\r\n",
                   0});
  if (description) {
    const std::vector<std::string> lines = NonEmptyLines(*description);
    if (!lines.empty())
      out.push_back({Block::Kind::kPlain, lines[0] + (lines.size() > 1 ? " " + lines[1] : "") + "\r\n", 0});
  }
  const auto kinds = [&](int kind) {
    return std::any_of(components.begin(), components.end(), [&](const PlotCompInfo& c) { return c.itemKind == kind; });
  };
  // Analysis types from 4 upwards count as unimodal. Without project information the flag is
  // false, so code that reads it to name a method must also look at con. Kinds 1 and 2 anywhere in
  // the list set the two presence flags, and centroids count towards samples there.
  const Setting s{con, con && con->analysisType > 3, kinds(1), kinds(2)};
  // Collected apart from the output, because the sentence before them depends on whether there are
  // any.
  std::vector<Block> paragraphs;
  // A paragraph without words is no interpretation.
  const auto add = [&](const std::pair<std::string, int>& paragraph) {
    if (paragraph.first.empty()) return;
    // The closing full stop and line end are added here. With pictures switched off the number
    // becomes 0.
    paragraphs.push_back({Block::Kind::kBullet, paragraph.first + ".\r\n", showPictures ? paragraph.second : 0});
  };
  const std::size_t n = components.size();
  for (const PlotCompInfo& c : components) add(ComponentText(c, s));
  // Each pair is taken once, with j after i, following all the single components: three components
  // give the pairs 0-1, 0-2 and 1-2.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j) add(PairText(components[i], components[j], s));
  // The sentence announces paragraphs: without any it would end the text in mid-air.
  if (paragraphs.empty()) return out;

  // Indexed by n - 2: two components read "two", six read "six", and from seven on the word is
  // "several".
  static constexpr std::array<const char*, 5> kCounts = {"two", "three", "four", "five", "six"};
  // At least one component exists by now, since without any there would be no paragraphs.
  if (n == 1)
    out.push_back({Block::Kind::kBoldPlain,
                   "This diagram contains only one type of scores which can be interpreted as follows:\r\n", 0});
  else
    out.push_back({Block::Kind::kBoldPlain,
                   Format("There are %s types of scores and the following paragraphs suggest how to interpret them "
                          "separately and in their combinations.\r\nThe individual paragraphs are usually followed by "
                          "simple diagrams illustrating the method of interpretation.\r\n", {n >= 2 && n <= 6 ? kCounts[n - 2] : "several"}),
                   0});
  out.insert(out.end(), paragraphs.begin(), paragraphs.end());
  return out;
}

}  // namespace graph
