#pragma once
// What the graph model asks of the graphing program's shell: the project log and the global
// diagram settings it reads. The program installs its own; until
// then a stub collects log lines and holds default settings, which tests inspect.

#include <memory>
#include <string>
#include <vector>

#include "attributes/Attributes.h"
#include "objects/GrPieSymbol.h"

namespace graph {

class CGraphProject;
class CPlotRequest;

// Message types of the project log.
enum LogType : int { kLogGraph = 1, kLogSkipped = 3, kLogFailure = 4 };

class CShellServices : public CClassFills {
 public:
  virtual ~CShellServices() = default;
  // False when there is no active project log to take the text.
  virtual bool AddToProjectLog(const std::string& text, int type, bool flag = false) = 0;
  // The attributes of the legend's frame in the global settings.
  virtual CAttributes LegendFrameAttributes() const = 0;
  // The request the next diagram is made from.
  virtual CPlotRequest& CurrentPlotRequest() = 0;
  // Opens a project file, asking the user for it when it has moved; none when that fails.
  virtual CGraphProject* OpenProject(const std::string& path) = 0;
  // The project document of that path when it is open.
  virtual CGraphProject* FindOpenProject(const std::string& path) = 0;
  virtual void ShowMessage(const std::string& text) = 0;
};

// The stand-in used until the program installs its shell.
class CStubShell final : public CShellServices {
 public:
  CStubShell();
  bool AddToProjectLog(const std::string& text, int type, bool flag = false) override;
  CAttributes LegendFrameAttributes() const override;
  void GetClassFill(int level, bool secondTable, CColor& colour, int& fillType) const override;
  CPlotRequest& CurrentPlotRequest() override;
  CGraphProject* OpenProject(const std::string& path) override;
  CGraphProject* FindOpenProject(const std::string& path) override { return OpenProject(path); }
  void ShowMessage(const std::string& text) override { messages.push_back(text); }

  struct LogLine {
    std::string text;
    int type;
  };
  std::vector<LogLine> log;
  std::vector<std::string> messages;
  // The two class-attribute tables.
  std::vector<CAttributes> classTables[2];
  // What OpenProject hands out, by path.
  std::vector<std::pair<std::string, CGraphProject*>> projects;

 private:
  std::shared_ptr<CPlotRequest> request_;
};

CShellServices& Shell();
// Installs the program's shell (not owned); null goes back to the stub.
void SetShell(CShellServices* shell);
CStubShell& StubShell();

}  // namespace graph
