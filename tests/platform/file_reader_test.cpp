// Reading whole files: the size limit, pipes and devices refused without
// waiting on them (tovu-cli's pipes apart), and the reason for each file
// that cannot be read, also through every reader that takes a file name.
#include "platform/file_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "formats/export_template.h"
#include "formats/record_open.h"
#include "formats/record_reader.h"
#include "model/text.h"
#include "platform/file_writer.h"
#include "platform/text_lists.h"
#include "support/in_child.h"
#include "support/recording_ui.h"
#include "support/temp_dir.h"

namespace tovu {
namespace {

namespace fs = std::filesystem;

const std::string TooLarge = "64MBを超えるファイルは読み込めません。";
const std::string PipeRefused = "パイプは読み込めません。";
const std::string DeviceRefused = "デバイスは読み込めません。";

class FileReaderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(temp_.Made()); }
  std::string Path(const std::string& name) const { return temp_.Slash() + name; }
  // A file of `size` bytes, sparse, so that even 64 MB costs no disk.
  std::string SparseFile(const std::string& name, off_t size) const {
    const std::string path = Path(name);
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, size), 0);
    ::close(fd);
    return path;
  }
  std::string Fifo(const std::string& name) const {
    const std::string path = Path(name);
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  testing::TempDir temp_{"tovu-file-reader"};
};

TEST_F(FileReaderTest, FilesThatCannotBeReadSayWhy) {
  const std::string folder = Path("folder");
  fs::create_directory(folder);
  fs::create_symlink(Path("loop2"), Path("loop1"));
  fs::create_symlink(Path("loop1"), Path("loop2"));
  const std::string locked = SparseFile("locked.kif", 10);
  ::chmod(locked.c_str(), 0);
  struct Case {
    std::string path;
    int error;
  } cases[] = {
      {Path("none.kif"), ENOENT},
      {folder, EISDIR},
      {Path("loop1"), ELOOP},
      {locked, EACCES},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    if (c.error == EACCES && ::geteuid() == 0) continue;  // root reads every file
    std::string bytes = "old";
    std::string reason;
    EXPECT_FALSE(ReadWholeFile(c.path, bytes, &reason));
    EXPECT_EQ(reason, std::strerror(c.error));
    EXPECT_TRUE(bytes.empty());
  }
}

TEST_F(FileReaderTest, InputIsReadUpToTheLimitAndRefusedBeyondIt) {
  std::string bytes;
  std::string reason;
  ASSERT_TRUE(ReadWholeFile(SparseFile("limit.kif", MaxInputBytes), bytes, &reason)) << reason;
  EXPECT_EQ(bytes.size(), MaxInputBytes);

  // One byte more is refused before anything is read.
  EXPECT_FALSE(ReadWholeFile(SparseFile("over.kif", MaxInputBytes + 1), bytes, &reason));
  EXPECT_EQ(Cp932ToUtf8(reason), TooLarge);
  EXPECT_TRUE(bytes.empty());

  // A reader of smaller files sets its own limit.
  const std::string twoMegabytes = SparseFile("sheet.bmp", 2 << 20);
  EXPECT_EQ(ReadInputFile(twoMegabytes, bytes, &reason, {std::size_t{1} << 20}),
            ReadOutcome::TooLarge);
  EXPECT_EQ(Cp932ToUtf8(reason), "1MBを超えるファイルは読み込めません。");
  EXPECT_EQ(ReadInputFile(twoMegabytes, bytes, &reason, {std::size_t{2} << 20}), ReadOutcome::Read);
}

// Nothing waits on a pipe nobody writes to, or reads a device without end:
// each is refused at once with what it is.
TEST_F(FileReaderTest, PipesDevicesAndSocketsAreRefusedWithoutWaiting) {
  const std::string socketPath = Path("socket.kif");
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  socketPath.copy(address.sun_path, socketPath.size());
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  struct Case {
    std::string path;
    Pipes pipes;
    std::string reason;
  } cases[] = {
      {Fifo("pipe.kif"), Pipes::Refused, PipeRefused},
      // tovu-cli's reader takes a named pipe only when its writer is there.
      {Fifo("idle.kif"), Pipes::Accepted, "パイプにデータがないので読み込めません。"},
      {"/dev/zero", Pipes::Refused, DeviceRefused},
      {"/dev/null", Pipes::Accepted, DeviceRefused},
      {socketPath, Pipes::Accepted, "ソケットは読み込めません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string reason;
    const int outcome = testing::InChildWithin(10, [&] {
      std::string bytes = "old";
      std::string why;
      const ReadOutcome read = ReadInputFile(c.path, bytes, &why, {MaxInputBytes, c.pipes});
      if (!bytes.empty() || Cp932ToUtf8(why) != c.reason) return 2;
      return read == ReadOutcome::NotAFile ? 0 : 3;
    });
    EXPECT_NE(outcome, testing::Blocked) << "the read waited on it";
    EXPECT_EQ(outcome, 0);
    // Again in this process, to show the text that differs.
    if (outcome == 0 || outcome == testing::Blocked) continue;
    std::string bytes;
    ReadInputFile(c.path, bytes, &reason, {MaxInputBytes, c.pipes});
    EXPECT_EQ(Cp932ToUtf8(reason), c.reason);
  }
  ::close(listener);
}

// Every reader that takes a file name goes through the one check: none of
// them waits on a named pipe.
TEST_F(FileReaderTest, NoReaderWaitsOnANamedPipe) {
  const std::string folder = temp_.Slash();
  Fifo("game.kif");
  Fifo("game.csa");
  Fifo("対局者.txt");
  Fifo("insert.txt");
  struct Case {
    const char* name;
    std::function<bool()> refused;
  } cases[] = {
      {"record",
       [&] {
         Game game;
         std::string error;
         return OpenRecordFile(game, Path("game.kif"), error) == CannotOpen &&
                Cp932ToUtf8(error) == PipeRefused;
       }},
      {"CSA record",
       [&] {
         Game game;
         std::string error;
         return OpenRecordFile(game, Path("game.csa"), error) == CannotOpen &&
                Cp932ToUtf8(error) == PipeRefused;
       }},
      {"text list",
       [&] {
         std::vector<std::string> entries;
         return FillList(folder, "対局者", entries) == -1 &&
                ReadTextList(folder, TextList::Players).empty();
       }},
      {"file in a template",
       [&] {
         std::string out;
         return !AppendTemplateFile(Path("insert.txt"), false, nullptr, out) && out.empty();
       }},
      {"start of a file",
       [&] {
         std::string bytes;
         std::string reason;
         return !ReadFileStart(Path("insert.txt"), 12, bytes, &reason) &&
                Cp932ToUtf8(reason) == PipeRefused;
       }},
  };
  for (const Case& c : cases) {
    const int outcome = testing::InChildWithin(10, [&] { return c.refused() ? 0 : 1; });
    EXPECT_NE(outcome, testing::Blocked) << c.name << " waited on the pipe";
    EXPECT_EQ(outcome, 0) << c.name;
  }
}

// tovu-cli reads its standard input as a file: an unnamed pipe is read to
// its end however slow its writer, a named pipe whose writer waits for it
// too.
TEST_F(FileReaderTest, TheCommandLineReaderTakesPipesWithAWriter) {
  const std::string text(100000, 'k');
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  std::thread slow([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t n = ::write(ends[1], text.data() + done, text.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    ::close(ends[1]);
  });
  std::string bytes;
  std::string reason;
  const std::string standardInput = "/proc/self/fd/" + std::to_string(ends[0]);
  EXPECT_TRUE(ReadWholeFile(standardInput, bytes, &reason, Pipes::Accepted)) << reason;
  slow.join();
  EXPECT_EQ(bytes, text);
  ::close(ends[0]);

  const std::string fifo = Fifo("pipe.kif");
  std::thread writer([&] {
    int fd = ::open(fifo.c_str(), O_WRONLY);
    if (fd < 0) return;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(::write(fd, "0123456789", 10), 10);
    ::close(fd);
  });
  EXPECT_TRUE(ReadWholeFile(fifo, bytes, &reason, Pipes::Accepted)) << reason;
  writer.join();
  EXPECT_EQ(bytes.size(), 1000u);
  EXPECT_EQ(bytes.substr(0, 10), "0123456789");
}

TEST_F(FileReaderTest, RecordReadersGiveTheReasonAndChangeNothing) {
  const std::string over = SparseFile("over.csa", MaxInputBytes + 1);
  for (const std::string& path : {std::string("/dev/zero"), over, Path("none.kif")}) {
    SCOPED_TRACE(path);
    Game game;
    std::string error;
    ASSERT_EQ(ReadRecordText(game, Sj("表題：残る\n▲７六歩\n"), error), 0);
    ReadNotes notes;
    EXPECT_EQ(OpenRecordFile(game, path, error, &notes), -1);
    const std::string expected = path == Path("none.kif") ? std::string(std::strerror(ENOENT))
                                 : path == over           ? TooLarge
                                                          : DeviceRefused;
    EXPECT_EQ(Cp932ToUtf8(error), expected);
    EXPECT_EQ(Cp932ToUtf8(notes.stopReason), expected);
    EXPECT_EQ(Cp932ToUtf8(game.record.title), "残る");
    EXPECT_EQ(game.record.recordLength, 1);
  }
}

// A save killed while it wrote the record in place left it cut, and its
// whole text beside it: opening the record says where that copy is.
TEST_F(FileReaderTest, OpeningARecordNamesTheCopyAKilledSaveLeft) {
  const std::string text = Sj("表題：全部\n▲７六歩\n△３四歩\n");
  const std::string record = Path("game.kif");
  ASSERT_EQ(WriteFileAtomically(record, text.substr(0, 12)), WriteOk);
  const std::string copy = Path(".game.kif.tovu-save~");
  ASSERT_EQ(WriteFileAtomically(copy, text), WriteOk);
  testing::RecordingUi ui;
  Game game{ui};
  std::string error;
  ReadNotes notes;
  EXPECT_EQ(OpenRecordFile(game, record, error, &notes), Opened);
  EXPECT_EQ(notes.leftoverCopy, copy);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(Cp932ToUtf8(ui.boxes[0].text),
            "中断された保存の内容が一時ファイル(" + copy + ")に残っています。");
  // Opened through a link, it is the copy beside the file the link names.
  fs::create_symlink("game.kif", Path("link.kif"));
  testing::RecordingUi linkUi;
  Game linked{linkUi};
  EXPECT_EQ(OpenRecordFile(linked, Path("link.kif"), error, &notes), Opened);
  EXPECT_EQ(notes.leftoverCopy, copy);
  EXPECT_EQ(linkUi.boxes.size(), 1u);
  // Once the file holds that text again, nothing is said.
  ASSERT_EQ(WriteFileAtomically(record, text), WriteOk);
  testing::RecordingUi quiet;
  Game again{quiet};
  EXPECT_EQ(OpenRecordFile(again, record, error, &notes), Opened);
  EXPECT_TRUE(notes.leftoverCopy.empty());
  EXPECT_TRUE(quiet.boxes.empty());
  EXPECT_EQ(again.record.recordLength, 2);
}

#if defined(__SANITIZE_ADDRESS__)
#define TOVU_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOVU_ADDRESS_SANITIZER 1
#endif
#endif

TEST_F(FileReaderTest, RunningOutOfMemoryIsAnErrorNotAnAbort) {
#ifdef TOVU_ADDRESS_SANITIZER
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit allows";
#else
  // 60 MB of NUL bytes: reading them takes a few hundred megabytes, more
  // than the child process is given.
  const std::string path = SparseFile("zeros.kif", 60 << 20);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    struct rlimit limit = {std::size_t{160} << 20, std::size_t{160} << 20};
    ::setrlimit(RLIMIT_AS, &limit);
    Game game;
    std::string error;
    int result = OpenRecordFile(game, path, error);
    bool said = error == std::strerror(ENOMEM);
    ::_exit(result != 0 && said ? 0 : 10 + result);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the reader ended the program (signal " << WTERMSIG(status)
                                 << ")";
  EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

}  // namespace
}  // namespace tovu
