/*
 * Checks that files are replaced or appended to without losing what was there. Each test works in
 * its own temporary folder, writes through the functions under test, reads the bytes back and
 * compares them with the result codes. Counting the folder's entries afterwards shows whether a
 * temporary file was left behind.
 */
#include "shell/file_reader.h"
#include "formats/file_writer.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace tovu {
namespace {

namespace fs = std::filesystem;

class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp skips the test body, so no test runs with an empty folder name.
    ASSERT_TRUE(temp_.Made());
    dir = temp_.Name();
  }
  std::string Read(const std::string& path) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(path, bytes));
    return bytes;
  }
  int FilesIn() { return static_cast<int>(std::distance(fs::directory_iterator(dir), {})); }
  testing::TempDir temp_{"tovu-writer"};
  std::string dir;
};

TEST_F(FileWriterTest, ReplacesAndKeepsPermissions) {
  std::string path = dir + "/a.tov";
  ASSERT_EQ(WriteFileAtomically(path, "old\r\n"), WriteOk);
  // The replacement must take over this mode from the old file instead of getting the default for
  // new files.
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ASSERT_EQ(WriteFileAtomically(path, "new\r\n"), WriteOk);
  EXPECT_EQ(Read(path), "new\r\n");
  struct stat st;
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(FilesIn(), 1);  // no temporary file left behind
}

TEST_F(FileWriterTest, FollowsSymbolicLinks) {
  std::string real = dir + "/real.tov", link = dir + "/link.tov";
  ASSERT_EQ(WriteFileAtomically(real, "old"), WriteOk);
  fs::create_symlink(real, link);
  ASSERT_EQ(WriteFileAtomically(link, "new"), WriteOk);
  // Replacing the link itself would leave real.tov with the old text; the write has to reach the
  // target.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Read(real), "new");
}

TEST_F(FileWriterTest, FailuresLeaveTheOldFile) {
  std::string file = dir + "/plain";
  ASSERT_EQ(WriteFileAtomically(file, "keep"), WriteOk);
  // A folder that is a regular file: nothing can be created in it.
  EXPECT_EQ(WriteFileAtomically(file + "/x.tov", "data"), WriteCannotCreate);
  EXPECT_EQ(WriteFileAtomically(dir, "data"), WriteCannotCreate);  // a folder
  EXPECT_EQ(Read(file), "keep");
  // A device that refuses every byte, for root as for anyone.
  EXPECT_EQ(WriteFileAtomically("/dev/full", "data"), WriteFailed);
  EXPECT_EQ(AppendToFile("/dev/full", "data"), WriteFailed);
  // Just "plain" remains, so the refused writes left nothing in the folder.
  EXPECT_EQ(FilesIn(), 1);
}

TEST_F(FileWriterTest, AppendsAndConvertsLineEnds) {
  std::string path = dir + "/m.mal";
  ASSERT_EQ(AppendToFile(path, "one\r\n"), WriteOk);
  ASSERT_EQ(AppendToFile(path, "two\r\n"), WriteOk);
  EXPECT_EQ(Read(path), "one\r\ntwo\r\n");
  // An LF that already follows a CR is left alone, so "b" does not get a second CR.
  EXPECT_EQ(ToCrLf("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
  std::string ignored;
  EXPECT_FALSE(ReadWholeFile(dir + "/missing", ignored));
}

}  // namespace
}  // namespace tovu
