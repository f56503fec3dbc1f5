// The real tazmerin-convert binary, started as a process.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "cli/captured_output.h"
#include "support/catalogue_facts.h"
#include "support/conversion_targets.h"
#include "support/quantity_cases.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

using ::taz::testing::File;
using ::taz::testing::Outcome;
using ::taz::testing::ReadAll;

// Runs the binary with its three standard streams on temporary files, waits for it and returns
// exit status, stdout and stderr. Files instead of pipes mean the child can write any amount
// before the parent reads, so neither side can block the other. The arguments are taken by value
// because execv wants mutable char pointers.
Outcome RunProgram(std::vector<std::string> args, const std::string& input = {}) {
  File in(std::tmpfile()), out(std::tmpfile()), err(std::tmpfile());
  if (!input.empty()) std::fwrite(input.data(), 1, input.size(), in.get());
  // The input must leave the stdio buffer and the offset must be back at 0 before the fork: the
  // child reads through the same open file, so it would otherwise start at the end and see no
  // input.
  std::fflush(in.get());
  std::rewind(in.get());

  // The pointers refer into program and args, so both must stay unchanged until execv; the closing
  // null pointer marks the end of the list.
  std::vector<char*> argv;
  std::string program = TAZ_CONVERT_BINARY;
  argv.push_back(program.data());
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fileno(in.get()), 0);
    dup2(fileno(out.get()), 1);
    dup2(fileno(err.get()), 2);
    execv(argv[0], argv.data());
    // Reached when execv fails. _exit skips the exit handlers and stdio buffers copied from the
    // test process; 127 differs from the statuses 0, 1 and 2 that the tests expect.
    _exit(127);
  }
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  // A child killed by a signal has no exit status; -1 keeps a crash from passing as one of the
  // expected results.
  const int status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return {status, ReadAll(out.get()), ReadAll(err.get())};
}

// One run that must succeed: the arguments after the program name and the exact stdout, newline
// included. The failure messages index args[0] to args[2], so a row needs at least three
// arguments.
struct OutputCase {
  std::vector<std::string> args;
  std::string out;
};

TEST(TazmerinConvert, PrintsWhatTheOutputBoxWouldShow) {
  // Units are given by number or by name. One unit 107 is 1609.344 of unit 100, so 5 give 8046.72.
  // A negative value works bare, as in -40, and also after the -- that ends the options.
  const OutputCase cases[] = {
      {{"5", "107", "100"}, "8046.72\n"},
      {{"0", "Celcius", "K(Kelvin)"}, "273.15\n"},
      {{"-40", "Celcius", "F(Fahrenheit)"}, "-40\n"},
      {{"-.5", "kilo meters", "m(meter)"}, "-500\n"},
      {{"1", "坪", "平方ﾒｰﾄﾙ"}, "3.305785\n"},
      {{"1", "ＢＴＵ", "J(Joule)"}, "1055.056\n"},
      {{"--", "-1", "107", "100"}, "-1609.344\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = RunProgram(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << " " << c.args[1] << " " << c.args[2] << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1] << " " << c.args[2];
  }
}

// The table of conversion targets, one process per case and the whole
// table through --batch, in both modes.
TEST(TazmerinConvert, TheTargetCasesHoldInBothModes) {
  const auto cases = taz::testing::ReadConversionTargets();
  // An empty table would let the loops below pass without checking anything.
  ASSERT_FALSE(cases.empty());
  for (const bool precise : {false, true}) {
    std::string batch, expected;
    for (const taz::testing::TargetCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.what << ": " << c.value << " from " << c.source
                                        << " to " << c.target << (precise ? ", precise" : ""));
      std::vector<std::string> args;
      // The option has to come before the --, since what follows that is read as value, source and
      // target.
      if (precise) args.emplace_back("--precise");
      args.insert(args.end(), {"--", c.value, std::to_string(c.source), std::to_string(c.target)});
      const Outcome r = RunProgram(args);
      // The table marks an overflow with a special answer. It stands for status 1, nothing on
      // stdout and the two-line error on stderr, so it is never compared as text.
      const bool overflow = c.Expected(precise) == taz::testing::kOverflowAnswer;
      EXPECT_EQ(r.status, overflow ? 1 : 0) << r.err;
      EXPECT_EQ(r.out, overflow ? "" : c.Expected(precise) + "\n");
      EXPECT_EQ(r.err, overflow ? "Error No. 6\nError Message : Overflow\n" : "");
      batch += c.value + "\t" + std::to_string(c.source) + "\t" + std::to_string(c.target) + "\n";
      // An overflow still adds an empty line, which keeps output line n the answer to input line
      // n.
      expected += (overflow ? "" : c.Expected(precise)) + "\n";
    }
    const Outcome all = RunProgram(precise ? std::vector<std::string>{"--batch", "--precise"}
                                           : std::vector<std::string>{"--batch"},
                                   batch);
    EXPECT_EQ(all.out, expected) << (precise ? "precise" : "7 digits");
  }
}

// The shared table of quantities typed as people write them, one process
// each and all in one batch, in both modes: a refusal exits with 1 and says
// why; in a batch its line is empty.
TEST(TazmerinConvert, TheQuantityCasesHoldInBothModes) {
  const auto cases = taz::testing::ReadQuantityCases();
  ASSERT_FALSE(cases.empty());
  for (const bool precise : {false, true}) {
    std::string batch, expected;
    for (const taz::testing::QuantityCase& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.value << " from " << c.source << " to " << c.target
                                        << (precise ? ", precise" : ""));
      // The expected answer is one of three things: a number to print, the overflow mark, or the
      // refusal prefix followed by the reason.
      const std::string& answer = c.Expected(precise);
      const bool overflow = answer == taz::testing::kQuantityOverflow;
      const bool refused = answer.starts_with(taz::testing::kRefused);
      std::vector<std::string> args;
      if (precise) args.emplace_back("--precise");
      args.emplace_back("--");
      args.push_back(c.value);
      // A negative source in the table means that no FROM is given, so the program gets just the
      // value and the target.
      if (c.source >= 0) args.push_back(std::to_string(c.source));
      args.push_back(std::to_string(c.target));
      const Outcome r = RunProgram(args);
      if (c.source < 0 && refused) {
        // A plain number without FROM is a usage error for the companion.
        EXPECT_EQ(r.status, 2);
        // Leaves before the row is added to batch and expected, so both skip it and stay in step.
        continue;
      }
      EXPECT_EQ(r.status, overflow || refused ? 1 : 0) << r.err;
      EXPECT_EQ(r.out, overflow || refused ? "" : answer + "\n");
      if (refused) {
        EXPECT_EQ(r.err,
                  "tazmerin-convert: " + answer.substr(taz::testing::kRefused.size()) + "\n");
      } else {
        EXPECT_EQ(r.err, overflow ? "Error No. 6\nError Message : Overflow\n" : "");
      }
      // A missing source becomes an empty middle field, so the line keeps its three tab-separated
      // fields and the target stays third.
      batch += c.value + "\t" + (c.source >= 0 ? std::to_string(c.source) : "") + "\t" +
               std::to_string(c.target) + "\n";
      expected += (overflow || refused ? "" : answer) + "\n";
    }
    const Outcome all = RunProgram(precise ? std::vector<std::string>{"--batch", "--precise"}
                                           : std::vector<std::string>{"--batch"},
                                   batch);
    EXPECT_EQ(all.out, expected) << (precise ? "precise" : "7 digits");
  }
}

// The names people type, and the round answers of the one rounding.
TEST(TazmerinConvert, TakesTheNamesPeopleType) {
  // G names two units and the target decides between them: with m/s2 it is an acceleration,
  // 9.80665, and with T a flux density, where 10000 G make 1 T. Large results such as that of
  // 1E+20 Q are written out without an exponent.
  const OutputCase cases[] = {
      {{"1", "inch", "cm"}, "2.54\n"},
      {{"100", "°C", "°F"}, "212\n"},
      {{"100", "℃", "degF"}, "212\n"},
      {{"60", "mph", "km/h"}, "96.56064\n"},
      {{"1", "tsubo", "m2"}, "3.305785\n"},
      {{"1", "つぼ", "平方メートル"}, "3.305785\n"},
      {{"1", "ツボ", "m²"}, "3.305785\n"},
      {{"1", "キログラム", "g"}, "1000\n"},
      {{"1", "yard", "centi meters"}, "91.44\n"},
      {{"1E+20", "Q", "BTU"}, "100000000000000000000000000000000000000\n"},
      {{"1", "shaku", "cm"}, "30.30303\n"},
      {{"1", "斗", "合"}, "100\n"},
      {{"1", "AU(Astronomy Unit)", "AU(Astronomy Unit)"}, "1\n"},
      {{"1", "G", "m/s2"}, "9.80665\n"},
      {{"10000", "G", "T"}, "1\n"},
  };
  for (const auto& c : cases) {
    const Outcome r = RunProgram(c.args);
    EXPECT_EQ(r.status, 0) << c.args[0] << " " << c.args[1] << " " << c.args[2] << ": " << r.err;
    EXPECT_EQ(r.out, c.out) << c.args[0] << " " << c.args[1] << " " << c.args[2];
  }

  // A symbol that names three units of one dimension is asked about.
  const Outcome gallon = RunProgram({"1", "gal", "L"});
  EXPECT_EQ(gallon.status, 2);
  EXPECT_THAT(gallon.err,
              HasSubstr("\n  316\tgallon[UK]\t(VOLUME)\n  317\tgallon[liquid]\t(VOLUME)\n"
                        "  318\tgallon[dry]\t(VOLUME)"));
  // T is the tesla now, not the tonne.
  const Outcome tesla = RunProgram({"1", "T", "kg(kiro gram)"});
  EXPECT_EQ(tesla.status, 2);
  EXPECT_THAT(tesla.err, HasSubstr("2000\tT(Tesla)"));
}

TEST(TazmerinConvert, VersionAndEveryUnitOfADimension) {
  const Outcome version = RunProgram({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "tazmerin-convert " + std::string(taz::testing::kDisplayedVersion) + "\n");

  // Each line holds number, name and result between tabs. The leading newline in the patterns ties
  // the number to the start of a line, so 110 cannot match the tail of a longer number. Unit 100
  // comes first and has no newline before it, hence StartsWith.
  const Outcome all = RunProgram({"--all", "1", "yard"});
  EXPECT_EQ(all.status, 0) << all.err;
  EXPECT_THAT(all.out, HasSubstr("\n102\tcm(centimeter)\t91.44\n"));
  EXPECT_THAT(all.out, HasSubstr("\n110\tyard\t1\n"));
  EXPECT_THAT(all.out, HasSubstr("\n126\tcaliber\t3600\n"));
  EXPECT_THAT(all.out, StartsWith("100\tm(meter)\t0.9144\n"));

  const Outcome japanese = RunProgram({"--all", "1", "tsubo", "--lang", "ja"});
  EXPECT_EQ(japanese.status, 0) << japanese.err;
  EXPECT_THAT(japanese.out, HasSubstr("\n212\t坪\t1\n"));

  // With --all there is no target to choose between the length and the area, so nothing is
  // converted and both are listed.
  const Outcome twoDimensions = RunProgram({"--all", "1", "町"});
  EXPECT_EQ(twoDimensions.status, 2);
  EXPECT_EQ(twoDimensions.out, "");
  EXPECT_THAT(twoDimensions.err, HasSubstr("131\t町\t(LENGTH)"));
  EXPECT_THAT(twoDimensions.err, HasSubstr("216\t町\t(AREA)"));
}

TEST(TazmerinConvert, ListsTheJapaneseUnits) {
  // The argument of --list is the number of a dimension: 0 lists the units from 100 on, 4 those
  // from 500 on. Lines carry number and name without a result.
  const Outcome length = RunProgram({"--list", "0", "--lang", "ja"});
  EXPECT_EQ(length.status, 0);
  EXPECT_THAT(length.out, StartsWith("100\tﾒｰﾄﾙ\n"));
  EXPECT_THAT(length.out, HasSubstr("\n126\tcaliber\n127\t間\n"));
  EXPECT_THAT(length.out, HasSubstr("\n134\t個分(東京タワー)\n"));
  const Outcome temperature = RunProgram({"--list", "4", "--lang", "ja"});
  EXPECT_EQ(temperature.status, 0);
  EXPECT_EQ(temperature.out, "500\tK(ｹﾙﾋﾞﾝ)\n501\t℃(摂氏)\n502\tR(絶対華氏)\n503\tF(華氏)\n");
}

TEST(TazmerinConvert, ExitStatusTellsWhatWentWrong) {
  // Status 1 is for a value that cannot be converted, status 2 for a command line or unit names
  // that cannot be resolved. 1e39 lies above the single-precision limit of about 3.4e38.
  const Outcome overflow = RunProgram({"1e39", "107", "100"});
  EXPECT_EQ(overflow.status, 1);
  EXPECT_EQ(overflow.out, "");
  EXPECT_EQ(overflow.err, "Error No. 6\nError Message : Overflow\n");

  // An unknown name is answered with a similar listed one, so furlongz brings up furlong.
  const Outcome unknown = RunProgram({"1", "furlongz", "m(meter)"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_THAT(unknown.err, HasSubstr("114\tfurlong\t(LENGTH)"));

  const Outcome noNumber = RunProgram({"", "107", "100"});
  EXPECT_EQ(noNumber.status, 1);
  EXPECT_EQ(noNumber.out, "");
  EXPECT_EQ(noNumber.err, "tazmerin-convert: no number in the value \"\"\n");

  // Characters are counted from 1, and this message differs from the one for an empty value above.
  const Outcome refused = RunProgram({"abc", "107", "100"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err, "tazmerin-convert: \"abc\" at character 1 is not a unit\n");

  // "Mt" is the megaton as listed, not a millitesla ("mT") to suit the tesla.
  const Outcome twoDimensions = RunProgram({"1", "Mt", "T(Tesla)"});
  EXPECT_EQ(twoDimensions.status, 2);
  EXPECT_EQ(twoDimensions.out, "");
  EXPECT_THAT(twoDimensions.err, HasSubstr("408\tMt\t(WEIGHT)"));
  EXPECT_THAT(twoDimensions.err, HasSubstr("2000\tT(Tesla)\t(MAGNETIC FLUX DENSITY)"));

  EXPECT_EQ(RunProgram({"--no-such-option"}).status, 2);

  const Outcome help = RunProgram({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_THAT(help.out, HasSubstr("--batch"));
  EXPECT_THAT(help.out, HasSubstr("--all VALUE FROM"));
  EXPECT_THAT(help.out, HasSubstr("--version"));
  EXPECT_THAT(help.out, HasSubstr("tazmerin-convert 1 tsubo m2"));
}

TEST(TazmerinConvert, BatchReadsStandardInput) {
  const Outcome r = RunProgram(
      {"--batch"}, "5\t107\t100\n1e39\t107\t100\n0\t501\t500\n\t107\t100\n1\tmph\tkm/h\n");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "8046.72\n\n273.15\n\n1.609344\n");
  EXPECT_THAT(r.err, HasSubstr("line 2: Error No. 6\nError Message : Overflow\n"));
  EXPECT_THAT(r.err, HasSubstr("line 4: no number in the value \"\"\n"));
}

// A script may keep --batch running, write a line and wait for its answer:
// each answer must come without waiting for the end of the input.
TEST(TazmerinConvert, BatchAnswersEachLineAsItArrives) {
  int toChild[2], fromChild[2];
  ASSERT_EQ(pipe(toChild), 0);
  ASSERT_EQ(pipe(fromChild), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    // Were the child to keep this write end, its own standard input would never reach the end,
    // even after the parent closes its copy.
    close(toChild[1]);
    close(fromChild[0]);
    execl(TAZ_CONVERT_BINARY, TAZ_CONVERT_BINARY, "--batch", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toChild[0]);
  // Without this the parent would itself hold the pipe open, and read could not report the end if
  // the child died.
  close(fromChild[1]);

  // Sends one line and gathers the reply until a newline, since a read may return just part of it.
  // A program that held its answers back until the end of input would give an empty reply after
  // the timeout and fail the test instead of hanging it.
  const auto answer = [&](std::string_view line) {
    EXPECT_EQ(write(toChild[1], line.data(), line.size()), static_cast<ssize_t>(line.size()));
    std::string reply;
    while (reply.empty() || reply.back() != '\n') {
      pollfd ready{fromChild[0], POLLIN, 0};
      if (poll(&ready, 1, 10000) <= 0) break;  // no answer within 10 s
      char chunk[256];
      const ssize_t got = read(fromChild[0], chunk, sizeof chunk);
      if (got <= 0) break;
      reply.append(chunk, static_cast<std::size_t>(got));
    }
    return reply;
  };
  EXPECT_EQ(answer("5\t107\t100\n"), "8046.72\n");
  EXPECT_EQ(answer("0\tCelcius\tK(Kelvin)\n"), "273.15\n");

  // Closing the write end is what ends the batch, so it must come before waitpid, or parent and
  // child would wait for each other.
  close(toChild[1]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  close(fromChild[0]);
  EXPECT_TRUE(WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0);
}

// A line of 300 MiB through a pipe, to a program allowed far less memory
// than that: refused with its number, in bounded memory, and the line after
// it converted. Under the sanitizers, whose shadow memory no such limit
// allows, the program runs without it.
TEST(TazmerinConvert, BatchSkipsAHugeLineInBoundedMemory) {
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  // Output goes to files, so the parent can push all its input first and read the results after
  // the child has ended.
  File out(std::tmpfile()), err(std::tmpfile());
  std::string program = TAZ_CONVERT_BINARY;
  std::string batch = "--batch";
  char* argv[] = {program.data(), batch.data(), nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[0], 0);
    close(pipeFds[0]);
    close(pipeFds[1]);
    dup2(fileno(out.get()), 1);
    dup2(fileno(err.get()), 2);
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_UNDEFINED__)
    // Set between fork and exec, the limit of 64 MiB of address space carries over to the program
    // and leaves the test process alone. The 300 MiB line is more than four times as large, so it
    // cannot be held whole.
    const rlimit limit{64U << 20, 64U << 20};
    setrlimit(RLIMIT_AS, &limit);
#endif
    execv(argv[0], argv);
    _exit(127);
  }
  close(pipeFds[0]);
  // A block is 1048576 digits without a newline, so the 300 writes form one single line. A short
  // write counts as failure and stops the loop.
  const std::string block(1 << 20, '7');
  bool written = true;
  for (int i = 0; i < 300 && written; ++i) {
    written = write(pipeFds[1], block.data(), block.size()) == static_cast<ssize_t>(block.size());
  }
  // The first newline ends the huge line; the rest is an ordinary line that shows reading resumes
  // in the right place.
  const std::string rest = "\n1\t107\t100\n";
  written =
      written && write(pipeFds[1], rest.data(), rest.size()) == static_cast<ssize_t>(rest.size());
  close(pipeFds[1]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  // Checked after the child has been waited for, so a failed write does not leave it behind.
  EXPECT_TRUE(written);
  ASSERT_TRUE(WIFEXITED(wstatus));
  EXPECT_EQ(WEXITSTATUS(wstatus), 1);
  EXPECT_EQ(ReadAll(out.get()), "\n1609.344\n");
  EXPECT_EQ(ReadAll(err.get()), "tazmerin-convert: line 1: line longer than 1 MiB: skipped\n");
}

}  // namespace
