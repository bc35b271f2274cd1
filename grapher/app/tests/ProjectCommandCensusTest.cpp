// The census of the project's commands: the "Project" menu of the main window, which a graph
// window forwards to its project. The session's project is the bundled example's partial RDA
// (no supplementary variables, nothing imported), with a table on the clipboard.
#include <QClipboard>

#include "app/tests/CommandCensus.h"

namespace {

using namespace gradplottest;

// A new graph window, and none after Cancel in its options dialog.
CensusEffect makesGraph() { return changesWindowCount(1); }

// With the reply every window is answered with; the first window's title holds `title`.
CensusEffect opensDialogAnswering(const char* title, Reply reply) {
  // The title is kept as a bare pointer, not copied, and read only when the effect runs, long
  // after the row was built. It must therefore outlive the table, as the string literals in the
  // rows do; the text of a temporary string would dangle by then.
  return [title, reply](CensusSession&, QAction& action) {
    const QStringList seen = triggerAnswering(action, reply);
    // A fatal check, since it leaves the lambda at once: front() below must not be called on an
    // empty list. It compiles only because the lambda returns nothing, so an effect that gave back
    // a value could not use ASSERT here.
    ASSERT_FALSE(seen.isEmpty()) << "no dialog opened";
    // Only part of the title has to match, but case counts: the row named "T-values biplot" looks
    // for "T-Values", and would fail if its expected text were written with the small v of its
    // name. Only the first title is compared; windows that open later in the same command are
    // answered but not checked.
    EXPECT_TRUE(seen.front().contains(QString::fromLatin1(title))) << "opened \"" << seen.front().toStdString() << "\"";
  };
}

// Rows marked kNever are paired with changesWindowCount(0) and kProject as effectIn, so what they
// expect is that no window is added. Rows that leave effectIn out pass 0; a few dialog rows name
// kGraph instead.
CensusRow row(int id, const char* name, const char* menu, unsigned enabledIn, CensusEffect effect, unsigned effectIn = 0) {
  // Designated initialisers have to follow the order in which CensusRow declares its members, so
  // reordering that struct breaks this line at compile time. The effect came in by value and is
  // moved on, which spares a second copy of what it captures.
  return {.id = id, .name = name, .menu = menu, .enabledIn = enabledIn, .effect = std::move(effect), .effectIn = effectIn};
}

// The project's own diagrams; those of supplementary variables need a passive analysis.
const std::vector<CensusRow>& diagramRows() {
  // A menu path: the slash parts a menu from its submenu, and & stands before the mnemonic letter,
  // as in Qt menu texts. The rows keep these pointers, which stay valid because they point to
  // literals.
  static const char* const kOrdination = "&Project/Ordination &Diagram";
  static const char* const kTriplot = "&Project/&Triplot";
  // Built at the first call and kept until the program ends, so the reference returned stays valid
  // and nothing depends on the order in which static objects of different sources are initialised.
  // Commands that first ask something are answered with Cancel and judged by their dialog; those
  // using makesGraph are judged by the new window.
  static const std::vector<CensusRow> rows = {
      row(cmd::kOrdinationSpecies, "Species diagram", kOrdination, kWithProject, makesGraph()),
      row(cmd::kOrdinationSamples, "Samples diagram", kOrdination, kWithProject, makesGraph()),
      row(cmd::kOrdinationEnvironmental, "Env. variables diagram", kOrdination, kWithProject, makesGraph()),
      row(cmd::kOrdinationSupplementary, "Suppl. variables diagram", kOrdination, kNever, changesWindowCount(0), kProject),
      row(cmd::kOrdinationSpeciesSamples, "Species and samples", kOrdination, kWithProject, makesGraph()),
      row(cmd::kOrdinationSpeciesEnvironmental, "Species and env. variables", kOrdination, kWithProject, makesGraph()),
      row(cmd::kOrdinationSamplesEnvironmental, "Samples and env. variables", kOrdination, kWithProject, makesGraph()),
      row(cmd::kOrdinationSpeciesSupplementary, "Species and suppl.", kOrdination, kNever, changesWindowCount(0), kProject),
      row(cmd::kOrdinationSamplesSupplementary, "Samples and suppl.", kOrdination, kNever, changesWindowCount(0), kProject),
      row(cmd::kOrdinationEnvironmentalSupplementary, "Env. and suppl.", kOrdination, kNever, changesWindowCount(0), kProject),
      row(cmd::kTriplotEnvironmental, "Triplot env.", kTriplot, kWithProject, makesGraph()),
      row(cmd::kTriplotSupplementary, "Triplot suppl.", kTriplot, kNever, changesWindowCount(0), kProject),
      row(cmd::kTriplotBoth, "Triplot both", kTriplot, kNever, changesWindowCount(0), kProject),
      row(cmd::kSimplePlot, "Simple ordination plot", "&Project", kWithProject, opensDialogAnswering("", Reply::kCancel)),
      row(cmd::kDataAttributePlot, "Data attribute plot", "&Project", kWithProject,
          opensDialogAnswering("", Reply::kCancel)),
      row(cmd::kResultsAttributePlot, "Results attribute plot", "&Project", kWithProject,
          opensDialogAnswering("", Reply::kCancel)),
      row(cmd::kXYPlot, "XY(Z) plot", "&Project", kWithProject, opensDialogAnswering("XY Diagram", Reply::kCancel)),
      row(cmd::kTValueBiplot, "T-values biplot", "&Project", kWithProject, opensDialogAnswering("T-Values", Reply::kCancel)),
      row(cmd::kTValueBiplotSupplementary, "T-values biplot suppl.", "&Project", kNever, changesWindowCount(0), kProject),
      row(cmd::kRegressionBiplot, "Regression biplot", "&Project", kWithProject, makesGraph()),
      row(cmd::kSpeciesResponse, "Species response curves", "&Project", kWithProject,
          opensDialogAnswering("Multiple Species Response Curves", Reply::kCancel)),
  };
  return rows;
}

// The project's data: each opens its dialog on the project, the graph's project in a graph.
const std::vector<CensusRow>& dataRows() {
  // Suppress, enforce, classify and series commands count on from the id for species: +0 is
  // species, +1 samples, +2 environmental variables. With kClassifySpecies + 1, for example, the
  // row expects the classifications of samples. Supplementary variables have an id of their own,
  // outside this count, and so do the groups of samples. Renumbering the ids must keep each run of
  // three together.
  static const std::vector<CensusRow> rows = {
      row(cmd::kNominalEnvironmental, "Nominal env. variables", "&Project/&Nominal variables", kWithProject,
          opensDialogAnswering("Select nominal env. variables", Reply::kCancel)),
      row(cmd::kNominalSupplementary, "Nominal suppl. variables", "&Project/&Nominal variables", kNever,
          changesWindowCount(0), kProject),
      row(cmd::kSuppressSpecies, "Suppress species", "&Project/S&uppress", kWithProject,
          opensDialogAnswering("Select suppressed species", Reply::kCancel)),
      row(cmd::kSuppressSpecies + 1, "Suppress samples", "&Project/S&uppress", kWithProject,
          opensDialogAnswering("Select suppressed samples", Reply::kCancel), kGraph),
      row(cmd::kSuppressSpecies + 2, "Suppress env. variables", "&Project/S&uppress", kWithProject,
          opensDialogAnswering("Select suppressed env. variables", Reply::kCancel)),
      row(cmd::kSuppressSupplementary, "Suppress suppl. variables", "&Project/S&uppress", kNever, changesWindowCount(0),
          kProject),
      row(cmd::kEnforceSpecies, "Enforce species", "&Project/&Enforce", kWithProject,
          opensDialogAnswering("Select enforced species", Reply::kCancel)),
      row(cmd::kEnforceSpecies + 1, "Enforce samples", "&Project/&Enforce", kWithProject,
          opensDialogAnswering("Select enforced samples", Reply::kCancel)),
      row(cmd::kEnforceSpecies + 2, "Enforce env. variables", "&Project/&Enforce", kWithProject,
          opensDialogAnswering("Select enforced env. variables", Reply::kCancel), kGraph),
      row(cmd::kEnforceSupplementary, "Enforce suppl. variables", "&Project/&Enforce", kNever, changesWindowCount(0),
          kProject),
      row(cmd::kClassifySpecies, "Classify species", "&Project/&Classify", kWithProject,
          opensDialogAnswering("Available Classifications of Species", Reply::kCancel)),
      row(cmd::kClassifySpecies + 1, "Classify samples", "&Project/&Classify", kWithProject,
          opensDialogAnswering("Available Classifications of Samples", Reply::kCancel), kGraph),
      row(cmd::kClassifySpecies + 2, "Classify env. variables", "&Project/&Classify", kWithProject,
          opensDialogAnswering("Available Classifications of Env.Variables", Reply::kCancel)),
      row(cmd::kClassifySupplementary, "Classify suppl. variables", "&Project/&Classify", kNever, changesWindowCount(0),
          kProject),
      row(cmd::kSeriesOfSpecies, "Series of species", "&Project/Ser&ies", kWithProject,
          opensDialogAnswering("Series Collections for Species", Reply::kCancel)),
      row(cmd::kSeriesOfSpecies + 1, "Series of samples", "&Project/Ser&ies", kWithProject,
          opensDialogAnswering("Series Collections for Samples", Reply::kCancel)),
      row(cmd::kSeriesOfSpecies + 2, "Series of env. variables", "&Project/Ser&ies", kWithProject,
          opensDialogAnswering("Series Collections for Env.Variables", Reply::kCancel)),
      row(cmd::kSeriesOfSupplementary, "Series of suppl. variables", "&Project/Ser&ies", kNever, changesWindowCount(0),
          kProject),
      row(cmd::kGroupsOfSpecies, "Groups of species", "&Project/Gr&oups", kWithProject,
          opensDialogAnswering("Species Groups Manager", Reply::kCancel)),
      row(cmd::kGroupsOfSamples, "Groups of samples", "&Project/Gr&oups", kWithProject,
          opensDialogAnswering("Sample Groups Manager", Reply::kCancel), kGraph),
      row(cmd::kImportClipboard, "Import from clipboard", "&Project/Import &variables", kWithProject,
          opensDialogAnswering("Import data from Clipboard", Reply::kCancel)),
      row(cmd::kImportDataFile, "Import from data file", "&Project/Import &variables", kWithProject,
          opensDialogAnswering("Import Data File", Reply::kCancel)),
      row(cmd::kDeleteImported, "Delete imported", "&Project/Import &variables", kNever, changesWindowCount(0), kProject),
      row(cmd::kSetupPRC, "Setup PRC scores", "&Project", kWithProject,
          opensDialogAnswering("Create PRC Scores", Reply::kCancel)),
      row(cmd::kExportStatistics, "Export statistics", "&Project", kWithProject,
          opensDialogAnswering("Available Statistics of Species Data", Reply::kCancel)),
  };
  return rows;
}

// The project's settings and windows.
const std::vector<CensusRow>& windowRows() {
  // Closing the graphs is the one row here with an effect of its own, because a single window
  // count could not tell a closed graph from a closed project.
  static const std::vector<CensusRow> rows = {
      row(cmd::kProjectSettings, "Project settings", "&Project", kWithProject,
          opensDialogAnswering("Project Settings", Reply::kCancel)),
      row(cmd::kProjectDetails, "Project Details", "&Project", kWithProject, changesWindowCount(1)),
      row(cmd::kCloseProjectGraphs, "Close graphs of active project", "&Project", kWithGraph,
          [](CensusSession& session, QAction& action) {
            // The titles seen are dropped, so the row holds whether or not a question comes up;
            // any that does is answered with No.
            triggerAnswering(action, Reply::kNo);
            // Waited for rather than checked at once, since the graphs may still be listed when
            // the trigger returns. Being an EXPECT, a timeout here still lets the project be
            // checked below.
            EXPECT_TRUE(waitFor([&session] { return session.window().graphs().empty(); }, 3000));
            // The project itself has to survive the closing of its graphs.
            EXPECT_EQ(session.window().projects().size(), 1u);
          }),
      row(cmd::kManageGraphs, "Manage graphs", "&Project", kNever, changesWindowCount(0), kProject),
  };
  return rows;
}

// Tabs part the columns and line ends the rows: a heading line with Index and Cover, then 1 with
// 2.5 and 2 with 0.5. Whatever the clipboard held before is replaced and not put back.
void putTableOnClipboard() { QApplication::clipboard()->setText(QStringLiteral("Index\tCover\n1\t2.5\n2\t0.5\n")); }

TEST(GradPlotCommandCensus, ProjectDiagramCommands) { checkCensusRows(diagramRows()); }

TEST(GradPlotCommandCensus, ProjectDataCommands) {
  // Has to come before the rows are checked, as one of them expects the import from the clipboard
  // to be enabled and to open its dialog. It is set in this test, not left over from another, so
  // that the test can also run alone or in a different order.
  putTableOnClipboard();
  checkCensusRows(dataRows());
}

TEST(GradPlotCommandCensus, ProjectWindowCommands) { checkCensusRows(windowRows()); }

}  // namespace
