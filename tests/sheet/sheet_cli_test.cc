// vantrel-cli sheet, run as a user runs it: the files it writes for a
// collection and for --rows, and how it refuses what it cannot use.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "file_util.h"
#include "temp_dir.h"

namespace vantrel {
namespace {

const std::string kCli = ProgramDirectory() + "vantrel-cli";

// Two puzzles as generate --answers prints them.
const char kCollection[] =
    "DERSW,VAIAC,RENOG,MRNID,SDNSY\tDANDY EVENS RIGID SCORN WARMS\t23\n"
    "AGKST,ORNNE,EGAAE,TTRAA,SDYDS\tANGRY GOATS KNEAD SEATS TREAD\t18\n";

class SheetCliTest : public testing::Test {
 protected:
  // Runs vantrel-cli (or `program`) in the test's folder with `args` (shell
  // words); its standard error goes to the file "err".
  int Run(const std::string& args, const std::string& program = kCli) {
    const std::string command = "cd " + dir.Dir() + " && " + program + " " + args + " 2>err";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The number of pages of the PDF `name`, from its page objects.
  int PdfPages(const std::string& name) const {
    const std::string pdf = dir.Read(name);
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
      if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    }
    return pages;
  }

  TempDir dir;
};

TEST_F(SheetCliTest, ACollectionGivesAPdfOfItsPuzzlesThenTheirKeys) {
  dir.Write("c.txt", kCollection);
  ASSERT_EQ(Run("sheet c.txt -o book.pdf"), 0) << dir.Read("err");
  EXPECT_EQ(dir.Read("book.pdf").substr(0, 5), "%PDF-");
  EXPECT_EQ(PdfPages("book.pdf"), 4);
  ASSERT_EQ(Run("sheet --no-key -o nokey.pdf <c.txt"), 0) << dir.Read("err");
  EXPECT_EQ(PdfPages("nokey.pdf"), 2);
  ASSERT_EQ(Run("sheet - --per-page 2 -o two.pdf <c.txt"), 0) << dir.Read("err");
  EXPECT_EQ(PdfPages("two.pdf"), 2);
  ASSERT_EQ(Run("sheet c.txt >out.pdf"), 0) << dir.Read("err");
  EXPECT_EQ(PdfPages("out.pdf"), 4);
}

TEST_F(SheetCliTest, PuzzlesOfEverySizeWithoutAnswersGetThemFromTheSearch) {
  // 3 x 3 and 8 x 8 puzzles that generate made, without their answers; the
  // words come from the bundled dictionary beside the program.
  dir.Write("c.txt",
            "ANO,WNU,LNY\n"
            "CFLMOPSU,NOREPRMO,IAUIBLNS,ISVSISTB,BOITCSTE,RIRIEIFB,NLESRUEO,SYLGDNER\n");
  ASSERT_EQ(Run("sheet c.txt --per-page 2 -o s.svg"), 0) << dir.Read("err");
  // An 8 x 8 grid takes a page of its own.
  EXPECT_NE(dir.Read("err").find("1 puzzle to a page: 2 do not fit"), std::string::npos);
  EXPECT_NE(dir.Read("s-3.svg").find("1 ANY "), std::string::npos);
  EXPECT_NE(dir.Read("s-4.svg").find("1 CRABBIER "), std::string::npos);
}

TEST_F(SheetCliTest, SvgAndPngGiveAFileAPage) {
  dir.Write("c.txt", kCollection);
  ASSERT_EQ(Run("sheet c.txt -o s.svg"), 0) << dir.Read("err");
  EXPECT_EQ(dir.Names(),
            std::set<std::string>({"c.txt", "err", "s-1.svg", "s-2.svg", "s-3.svg", "s-4.svg"}));
  EXPECT_NE(dir.Read("s-4.svg").find("<svg"), std::string::npos);

  ASSERT_EQ(Run("sheet --rows ABGTW,UARLP,APTLA,SIILC,PESHN --no-key --paper letter -o one.png"), 0)
      << dir.Read("err");
  // The PNG's header: Letter at 300 dots an inch is 2550 by 3300.
  const std::string png = dir.Read("one.png");
  ASSERT_GE(png.size(), 24u);
  const auto be32 = [&](size_t at) {
    return (uint32_t(uint8_t(png[at])) << 24) | (uint32_t(uint8_t(png[at + 1])) << 16) |
           (uint32_t(uint8_t(png[at + 2])) << 8) | uint32_t(uint8_t(png[at + 3]));
  };
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_EQ(be32(16), 2550u);
  EXPECT_EQ(be32(20), 3300u);
}

TEST_F(SheetCliTest, BadLinesAreReportedAndTheOthersPrinted) {
  dir.Write("c.txt", std::string(kCollection) + "ABGTW,UARLP\n");
  EXPECT_EQ(Run("sheet c.txt -o book.pdf"), 1);
  EXPECT_NE(dir.Read("err").find("c.txt:3: "), std::string::npos) << dir.Read("err");
  EXPECT_EQ(PdfPages("book.pdf"), 4);

  dir.Write("empty.txt", "# nothing\n");
  EXPECT_EQ(Run("sheet empty.txt -o empty.pdf"), 1);
  EXPECT_NE(dir.Read("err").find("no puzzle in empty.txt"), std::string::npos) << dir.Read("err");
}

TEST_F(SheetCliTest, BadArgumentsPrintTheUsage) {
  dir.Write("c.txt", kCollection);
  for (const char* args : {"sheet c.txt --per-page 3 -o a.pdf", "sheet c.txt -o a.ps",
                           "sheet c.txt --paper legal -o a.pdf", "sheet --rows ABC,DEF -o a.pdf",
                           "sheet c.txt --rows ABGTW,UARLP,APTLA,SIILC,PESHN -o a.pdf",
                           "sheet c.txt -o", "sheet c.txt --bold -o a.pdf"}) {
    EXPECT_EQ(Run(args), 2) << args;
    EXPECT_NE(dir.Read("err").find("usage:"), std::string::npos) << args;
  }
  EXPECT_EQ(dir.Names(), std::set<std::string>({"c.txt", "err"}));
}

TEST_F(SheetCliTest, WithoutItsSheetProgramTheCommandFailsAndSaysWhy) {
  // vantrel-cli alone in a folder, with no modules folder beside it.
  TempDir lone;
  std::filesystem::copy_file(kCli, lone.Path("vantrel-cli"));
  std::filesystem::permissions(lone.Path("vantrel-cli"), std::filesystem::perms::owner_all);
  dir.Write("c.txt", kCollection);
  EXPECT_EQ(Run("sheet c.txt -o a.pdf", lone.Path("vantrel-cli")), 1);
  EXPECT_EQ(dir.Read("err"),
            "vantrel-cli: cannot load the sheet renderer: " + lone.Path("modules/vantrel-sheet") +
                ": No such file or directory\n");
  EXPECT_EQ(dir.Names(), std::set<std::string>({"c.txt", "err"}));
}

}  // namespace
}  // namespace vantrel
