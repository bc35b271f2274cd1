// The program built without the project model opens projects by their path only.
#include "app/PathOnlyProject.h"
#include "app/ProjectSource.h"

namespace gradwin {
namespace {

class PathOnlySource : public ProjectSource {
 public:
  std::unique_ptr<ProjectPort> open(const std::string& path) override { return std::make_unique<PathOnlyProject>(path); }
};

}  // namespace

std::unique_ptr<ProjectSource> makeProjectSource(std::function<LogAnswer(const LogBox&)>, std::function<void(int)>) {
  return std::make_unique<PathOnlySource>();
}

}  // namespace gradwin
