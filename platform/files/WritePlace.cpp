/*
 * Records where a name led when the user agreed to it, and later tells whether it still leads
 * there. The places sit in one process-wide map, keyed by what absoluteNormal gives for the name,
 * while placeChange resolves the name afresh and compares it with the place its caller passes. A
 * mutex guards each access to the map, and agreedPlaceOf returns a copy, so no caller reads an
 * entry outside the lock.
 */
#include "files/WritePlace.h"

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <mutex>

#include "files/SaveTarget.h"
#include "files/WriteTarget.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct AgreedPlaces {
  std::mutex guard;
  std::map<std::string, WritePlace> byName;
};

AgreedPlaces& agreedPlaces() {
  static AgreedPlaces places;
  return places;
}

}  // namespace

WritePlace writePlaceOf(const std::string& name) {
  WritePlace place{saveTargetOf(absoluteNormal(name).string()).path};
  const fs::path folder = fs::path(place.target).parent_path();
  struct stat info {};
  // When stat fails, device and inode stay 0, and two such places are equal if their targets
  // match.
  if (::stat(folder.empty() ? "." : folder.c_str(), &info) == 0) {
    place.folderDevice = info.st_dev;
    place.folderInode = info.st_ino;
  }
  return place;
}

std::string placeChange(const std::string& name, const WritePlace& agreed) {
  const WritePlace now = writePlaceOf(name);
  if (now == agreed) return {};
  // A loop of links leads nowhere: the name itself is named then.
  const fs::path led = leadsTo(now.target);
  return "its name was changed after it was checked and now leads to " + (led.empty() ? now.target : led.string()) +
         ": it is not written";
}

void rememberAgreedPlace(const std::string& name, const WritePlace& place) {
  AgreedPlaces& places = agreedPlaces();
  const std::lock_guard lock(places.guard);
  // A second agreement to the same name replaces the first.
  places.byName[absoluteNormal(name).string()] = place;
}

std::optional<WritePlace> agreedPlaceOf(const std::string& name) {
  AgreedPlaces& places = agreedPlaces();
  const std::lock_guard lock(places.guard);
  const auto found = places.byName.find(absoluteNormal(name).string());
  if (found == places.byName.end()) return std::nullopt;
  return found->second;
}

void forgetAgreedPlaces() {
  AgreedPlaces& places = agreedPlaces();
  const std::lock_guard lock(places.guard);
  places.byName.clear();
}

}  // namespace platform
