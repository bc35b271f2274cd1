#!/usr/bin/env bash
# Brings the graphing program's names to its convention: a class keeps a C-prefixed name only
# when files store that name; every other class, header and folder is named for what it holds.
#
# Safe to run again, and on a tree where others changed other lines: files already moved are
# skipped, and every edit replaces whole words of old names only, so a second run finds nothing.
#
# Kept, because saved files carry the name itself (each of these classes answers its own name,
# C included, from ClassName() or its SerialClass, and the archive writes that as the record's tag):
#   - stored by the graph archive (graph files, registered in GraphClasses, RegisterPlotClasses and
#     the model classes): CDiagram, CStoredValue, CDiagrComposite, CDiagrPart, CGrObject, CGrLine,
#     CGrArrow, CGrPlanar, CGrBar, CGrBitmap, CGrSymbol, CGrLabel, CGrPolyLine, CGrPieSymbol,
#     CDiagrAttributes, CPlotContentsOrd, CPlotContentsXY, CPlotCompSymbols, CPlotCompVectors,
#     CPlotCompModel, CPlotCompXYSymbols, CPlotCompXYModel2D, CPlotCompXYModel3D, CModel,
#     CGlmOrGamModel, CGlmModel, CGamModel, CLoessModel;
#   - inclusion rules, written by name inside every plot component of a graph file:
#     CInclusionRuleCollection, CInclusionRule, CIRInRelativeRange, CIRInAbsoluteRange;
#   - the project archive's class records (SerialClass names): CProjectInfo, CProjectSettings,
#     CSeriesCollection, CClassInfo, CAvailability, CIdsMap, CVarCollection, CVarBool,
#     CVarFactor, CVarFloat, CVarIndex, CVarLabels.
# Renamed classes were never written by name: their objects are stored inline by their owners,
# or not at all. Where dropping the C would clash with a member of the same name that uses the
# type (Attributes(), GlobalSettings(), Label(), Surface(), ClassFills(), StubShell(),
# ClassifyFromData()) or left a name that says nothing (CRect1, CDib, CGdiCache, CPersLinkGD),
# the class is named for what it is.
# graph/plot/ becomes graph/plotbase/, and ModelDiagnostics' Show, Log and ShowAndLog, which only
# collect what ReportModelDiagnostics shows and logs, become AddMessageBox, AddLogLine and
# AddMessageBoxAndLogLine.
#
# Usage: scripts/dev/rename-grapher-names.sh   (from anywhere inside the repository)
set -euo pipefail

cd "$(git rev-parse --show-toplevel)"
self="scripts/dev/rename-grapher-names.sh"

# --- Classes: old name, new name -------------------------------------------------------------
class_map='
CAddSeriesItemsDlg AddSeriesItemsDlg
CAppearancePage AppearancePage
CAttrPlotOptionsDlg AttrPlotOptionsDlg
CAttrSpinValue AttrSpinValue
CAttributePage AttributePage
CAttributePages AttributePages
CAttributes ObjectAttributes
CAxesRangeDlg AxesRangeDlg
CBinomialTotalDlg BinomialTotalDlg
CCheckLB CheckListWidget
CClassFills ClassFillSource
CClassificationsManager ClassificationsManager
CClassifyFromData ClassifyFromDataDlg
CCmdAddGraphObject CmdAddGraphObject
CCmdAttrChange CmdAttrChange
CCmdAxesRange CmdAxesRange
CCmdDeleteGraphObject CmdDeleteGraphObject
CCmdLockGraphObject CmdLockGraphObject
CCmdMoveGraphObject CmdMoveGraphObject
CColor Color
CColorPage ColorPage
CColorPalette ColorPalette
CCommand Command
CCommandExecutor CommandExecutor
CCompAttributes CompAttributes
CConInfo ConInfo
CContentsPage ContentsPage
CContourLevelsDlg ContourLevelsDlg
CDashedLine DashedLine
CDataFile DataFile
CDataTable DataTable
CDeleteImportDlg DeleteImportDlg
CDiagrAttributesTree DiagrAttributesTree
CDib ScaledImage
CDocTemplate DocTemplate
CDocument Document
CEditFloatDlg EditFloatDlg
CEditTextDlg EditTextDlg
CEmbeddedAttributeSheet EmbeddedAttributeSheet
CEnclosingHull EnclosingHull
CFillPage FillPage
CFlattenInfo FlattenInfo
CFontFace FontFace
CFontInfo FontInfo
CFontPage FontPage
CFontScript FontScript
CGamOptions GamOptions
CGamOptionsPage GamOptionsPage
CGdiCache DrawingToolCache
CGlmOptions GlmOptions
CGlmOptionsPage GlmOptionsPage
CGlmOrGamOptions GlmOrGamOptions
CGlobalSettings DiagramSettings
CGraphDoc GraphDoc
CGraphLayout GraphLayout
CGroupRuleChoice GroupRuleChoice
CGroupsManager GroupsManager
CImportClipboardDlg ImportClipboardDlg
CImportPRCDlg ImportPRCDlg
CInclusionRules2Page InclusionRules2Page
CInclusionRulesPage InclusionRulesPage
CIndexList IndexList
CInteractionList InteractionList
CIsoline Isoline
CLabel TaggedLabel
CLblAndTransDlg LblAndTransDlg
CLegend Legend
CLegendItem LegendItem
CLegendSection LegendSection
CLineAttr LineAttr
CLinePage LinePage
CLoessOptions LoessOptions
CLoessOptionsPage LoessOptionsPage
CLogDoc LogDoc
CManualClassification ManualClassification
CObject GraphObject
CObjectIdSource ObjectIdSource
CObjectListChoice ObjectListChoice
CObjectsGroup ObjectsGroup
CObjectsList ObjectsList
CPersLinkGD ProjectToGraphLink
CPersLinkPD GraphToProjectLink
CPersistentLink PersistentLink
CPlotCommands PlotCommands
CPlotCompInfo PlotCompInfo
CPlotComponent PlotComponent
CPlotComponentOrd PlotComponentOrd
CPlotComponentXY PlotComponentXY
CPlotContents PlotContents
CPlotRequest PlotRequest
CPolyLine PolyLine
CPosition Position
CProjectCommands ProjectCommands
CProjectDoc ProjectDoc
CProjectSettingsSheet ProjectSettingsSheet
CPropertiesPage1 PropertiesPage1
CPropertiesPage2 PropertiesPage2
CPropertiesSheetModel PropertiesSheetModel
CReEstablishDlg ReEstablishDlg
CRect1 WorldRect
CRescalingDlg RescalingDlg
CResidPlotDlg ResidPlotDlg
CRespCurve RespCurve
CSamplesGroup SamplesGroup
CScaling Scaling
CScoresBag ScoresBag
CScoresExtent ScoresExtent
CScoresRange ScoresRange
CScoresRangePair ScoresRangePair
CSerialVariable SerialVariable
CSeries Series
CSeriesCollectionsDlg SeriesCollectionsDlg
CSeriesDlg SeriesDlg
CShellServices ShellServices
CSimpleSetupDlg SimpleSetupDlg
CSize1 WorldSize
CSolInfo SolInfo
CSpecRespDlg SpecRespDlg
CSpeciesGroup SpeciesGroup
CStubShell StubShellServices
CSurface ContourSurface
CSymbolPage SymbolPage
CTBiplotOptionsDlg TBiplotOptionsDlg
CTabStrip TabStrip
CTxtParser TxtParser
CVarBase VarBase
CVariable Variable
CWeightList WeightList
CXYDiagramDlg XYDiagramDlg
'

# --- Files: old path, new path (a .cpp twin moves with its header) ----------------------------
file_map='
grapher/graph/attributes/color Color
grapher/graph/attributes/compattributes CompAttributes
grapher/graph/attributes/lineattr LineAttr
grapher/graph/geometry/position Position
grapher/graph/geometry/scaling Scaling
grapher/graph/geometry/Rect WorldRect
grapher/graph/geometry/Size WorldSize
grapher/graph/document/diagram Diagram
grapher/graph/objects/grlabel GrLabel
grapher/graph/objects/grline GrLine
grapher/graph/objects/grplanar GrPlanar
grapher/graph/objects/grpolyline GrPolyLine
grapher/graph/objects/grsymbol GrSymbol
grapher/graph/parts/diagrpart DiagrPart
grapher/graph/parts/grobject GrObject
'

# The base classes that plots/ and models/ build on (plot contents, components, request, axes and
# layout, the response model) leave graph/plot/, a name too close to plots/.
old_folder=grapher/graph/plot
new_folder=grapher/graph/plotbase

move() {  # old new: moves a tracked file unless it has moved already
  local old=$1 new=$2
  if git ls-files --error-unmatch -- "$old" >/dev/null 2>&1 && [ -e "$old" ]; then
    if [ -e "$new" ] && [ "$(git ls-files -- "$new")" = "$new" ] && [ "$old" != "$new" ] &&
       [ "$(stat -c %i "$old")" != "$(stat -c %i "$new")" ]; then
      echo "skip: both $old and $new exist" >&2
      return
    fi
    mkdir -p "$(dirname "$new")"
    git mv -- "$old" "$new"
  fi
}

while read -r stem name; do
  [ -n "$stem" ] || continue
  for ext in h cpp; do move "$stem.$ext" "$(dirname "$stem")/$name.$ext"; done
done <<<"$file_map"

git ls-files -- "$old_folder/" | while read -r path; do
  move "$path" "$new_folder/${path#"$old_folder"/}"
done

# --- Text: class names, include paths, source lists ------------------------------------------
# Only tracked text files that hold something to change are rewritten, so that a second run
# touches nothing; this script is left out, and so are binary files, such as the saved graphs
# among the fuzz seeds, which hold only kept names.
changing=$(mktemp)
trap 'rm -f "$changing"' EXIT
old_classes=$(awk 'NF == 2 { print $1 }' <<<"$class_map" | paste -sd'|')
old_paths=$(awk 'NF == 2 { n = split($1, p, "/"); print p[n - 1] "/" p[n] "\\.(h|cpp)" }' <<<"$file_map" | paste -sd'|')
severity_call='(\.|->)\s*(Show|Log)\(\s*((graph::)?ModelDiagnostic::)?(Severity::|severity\b)'
git grep -lIP "\b($old_classes)\b|(?<![\w.-])($old_paths)|graph/plot/|^\s*plot/\w+\.cpp|$severity_call|void (Show|Log)\(Severity|\bShowAndLog\b" \
    -- . ":!$self" ':!fuzz/seeds' >"$changing" || true

export CLASS_MAP="$class_map" FILE_MAP="$file_map"
xargs -r -d '\n' -a "$changing" perl -0777 -i -pe '
  BEGIN {
    for (split /\n/, $ENV{CLASS_MAP}) { my ($o, $n) = split; $class{$o} = $n if $o; }
    $classes = join "|", sort { length $b <=> length $a } keys %class;
    for (split /\n/, $ENV{FILE_MAP}) {
      my ($stem, $n) = split; next unless $stem;
      my ($folder, $base) = $stem =~ m{([^/]+)/([^/]+)$};
      push @paths, [qr{(?<![\w.-])\Q$folder/$base\E\.(h|cpp)\b}, "$folder/$n"];
    }
  }
  s/\b($classes)\b/$class{$1}/g;
  for my $p (@paths) { my ($re, $to) = @$p; s/$re/$to.$1/g; }
  s{(?<![\w.-])graph/plot/}{graph/plotbase/}g;
  # The graph library lists its sources relative to grapher/graph.
  s{(?<![\w/.-])plot/(?=\w+\.(?:cpp|h)\b)}{plotbase/}g if $ARGV eq "grapher/graph/CMakeLists.txt";

  # A model diagnostics collection only gathers what ReportModelDiagnostics shows and logs later;
  # its calls pass a severity first, which tells them from the shell message calls.
  my $severity = qr{(?:(?:graph::)?ModelDiagnostic::)?(?:Severity::|severity\b)};
  s/((?:\.|->)\s*)Show\((\s*$severity)/$1AddMessageBox($2/g;
  s/((?:\.|->)\s*)Log\((\s*$severity)/$1AddLogLine($2/g;
  s/\bvoid Show\(Severity severity/void AddMessageBox(Severity severity/g;
  s/\bvoid Log\(Severity severity/void AddLogLine(Severity severity/g;
  if ($ARGV =~ m{^grapher/}) {
    s/\bShowAndLog\b/AddMessageBoxAndLogLine/g;
    # The help test finds message ids in the calls that carry them.
    s/\|AddMessageBoxAndLogLine\|(?!AddMessageBox\|)/|AddMessageBoxAndLogLine|AddMessageBox|/g
      if $ARGV =~ m{HelpTopicsTest\.cpp$};
  }
'

# --- Checks --------------------------------------------------------------------------------------
# A C-prefixed class in grapher/ should be one that files store: it names itself by a tag.
status=0
git grep -hoP '^\s*(template <[^>]*>\s*)?(class|struct)\s+\K(C[A-Z]\w*)(?=[^;]*$)' -- grapher |
  sort -u | while read -r name; do
    if ! git grep -qF "\"$name\"" -- grapher; then
      echo "check: $name keeps its C but no file stores the name" >&2
    fi
  done
leftover=$(git grep -lI -e 'graph/plot/' -- . ":!$self" || true)
if [ -n "$leftover" ]; then
  echo "check: graph/plot/ is still named in: $leftover" >&2
  status=1
fi
exit $status
