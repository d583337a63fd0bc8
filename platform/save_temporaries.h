// The temporary files of saves. Each save writes its own beside the target,
// ".NAME.tovu-save~" and six characters of its own, so that two saves of one
// file never share one; a save holds a lock on it while it runs, and one
// that nobody holds is what a killed save left, removed by the next save.
// A save that writes the file in place first keeps its whole text as
// ".NAME.tovu-save~" itself, until the file holds it: a kill meanwhile
// leaves it there, and the next open of the file names it.
#pragma once

#include <string>

namespace tovu {

// The temporary file of one save, open for writing and locked. Closing it
// (or the process ending) releases the lock.
class SaveTemporary {
 public:
  SaveTemporary() = default;
  ~SaveTemporary();
  SaveTemporary(const SaveTemporary&) = delete;
  SaveTemporary& operator=(const SaveTemporary&) = delete;

  // Makes a new one beside `target` (the path a save writes, links
  // followed). False with errno set when the folder takes no new file.
  bool Make(const std::string& target);
  // Its text written and synced, it becomes the copy kept through a write
  // in place, replacing one an earlier killed save left. Call it only while
  // holding the lock on the target, so that two such saves take turns.
  bool KeepAsCopy();
  // Closes it; Remove takes its name away first.
  bool Close();
  void Remove();

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }

 private:
  int fd_ = -1;
  std::string path_;
  std::string target_;
};

// Removes the temporary files that killed saves left beside `target`; the
// files of saves still running, and a kept copy, stay.
void RemoveUnfinishedSaves(const std::string& target);

// The copy a save killed while it wrote `target` in place left beside it
// (its path), when no save is running and its text differs from the
// target's; "" otherwise. Links in `target` are followed.
std::string LeftoverSaveCopy(const std::string& target);
// The same for a `file` known to be no link (as a read just found): its
// name is not looked at again.
std::string LeftoverSaveCopyOfFile(const std::string& file);

// The mode a new file gets: 0666 less the process's umask.
unsigned NewFileMode();

// The path a write of `path` reaches: symbolic links followed one by one,
// so that a dangling link gives the missing file it names. False (errno
// set) for a loop of links or a link that cannot be read.
bool FollowLinks(const std::string& path, std::string& target);

}  // namespace tovu
