/*
 * Keeps a path and a document pointer in step as the other document is opened, attached and
 * detached. Locate does the main work: it checks the path, asks for the file if need be, and opens
 * it through the opener. GetDocument calls it only while there is no pointer, and loading from an
 * archive goes through GetDocument. The opener and the locate flag are not archived, so they have
 * to be set before Serialize loads.
 */
#include "project/links/PersistentLink.h"

#include <utility>

#include "asciicase/AsciiCase.h"
#include "project/archive/Archive.h"
#include "project/numeric/TextFields.h"

namespace grapher {

// Returns the former setting, so a caller can put it back afterwards.
bool PersistentLink::SetLocateOnLoad(bool flag) { return std::exchange(locateOnLoad_, flag); }

std::string PersistentLink::Locate() {
  if (!opener_) return path_;
  if (path_.empty() || !opener_->FileExists(path_)) {
    std::string chosen;
    // A cancelled dialog gives the link up: the path becomes empty.
    if (!opener_->FindFile(DialogTitle(), DialogFilter(), path_, chosen)) {
      path_.clear();
      return path_;
    }
    const std::string oldName = GetFileNameFromPath(path_);
    const std::string newName = GetFileNameFromPath(chosen);
    // Names that differ only in ASCII case raise no question. A "no" keeps the old path and opens
    // nothing.
    if (AsksAboutNewName() && !oldName.empty() && !newName.empty() && !asciicase::equal(oldName, newName) &&
        !opener_->AskYesNo("The file you located has name (" + asciicase::upper(newName) +
                               ") different\r\nfrom the old one (" + asciicase::upper(oldName) + ") - do you want to continue?",
                           645))
      return path_;
    path_ = chosen;
  }
  document_ = opener_->OpenDocument(path_);
  if (!document_) path_.clear();
  return path_;
}

void* PersistentLink::GetDocument(bool locate) {
  if (!document_ && locate) Locate();
  return document_;
}

void PersistentLink::Attach(void* document) {
  document_ = document;
  if (opener_ && document) path_ = opener_->PathOf(document);
}

void PersistentLink::Detach(void* document) {
  if (!document) return;
  // The path is taken while the document can still be asked, since it may have been saved under
  // another name.
  if (opener_) path_ = opener_->PathOf(document);
  document_ = nullptr;
}

void PersistentLink::Serialize(Archive& archive) {
  archive.Io(path_);
  if (archive.IsLoading()) GetDocument(locateOnLoad_);
}

}  // namespace grapher
