// The processor sweep: for every 12- and 14-bit processor of the table, the
// probe programs (probe.h) are written from picmac's facts of it and its
// header, assembled by gpasm with gputils' header and by picmac with its
// own, all at once in a pool of processes, and must give the same words at
// the same addresses and the same diagnostics (number and kind) on the same
// lines.  A difference is reported with the processor, the probe's line and
// its text.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "asmlib/processors.h"
#include "device_reader.h"
#include "header_reader.h"
#include "probe.h"
#include "required_tool.h"
#include "run_fixture.h"

namespace {

using asmlib::TProcessorInfo;
using picmac_probe::TCore;
using picmac_probe::TProbe;
using picmac_probe::TTarget;

bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.rfind(prefix, 0) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The name LIST P= takes: the processor's gpasm name without the P before
// its number ("16f628a"; "hcs1365" as it is).
std::string ListName(const std::string& gpasmName) {
  if (gpasmName.size() > 1 && gpasmName[0] == 'p' &&
      std::isdigit(static_cast<unsigned char>(gpasmName[1])))
    return gpasmName.substr(1);
  return gpasmName;
}

// gpasm knows the 16C58 by its later revisions only.
std::string OracleName(const TProcessorInfo& p) {
  const std::string name = p.gpasm;
  return name == "p16c58" ? "p16c58a" : name;
}

// The file name of gputils' header of the part.
std::string TheirHeader(const TProcessorInfo& p) {
  return OracleName(p) == p.gpasm ? asmlib::HeaderFileOf(p) : OracleName(p) + ".inc";
}

// The parts on which gpasm 1.4 fails an assertion at any BANKSEL (it allows
// four banks on the 12-bit core); their bank selection is tested without
// it.
bool GpasmFailsAtBankselOn(const std::string& gpasmName) {
  return gpasmName == "p12f520" || gpasmName == "p16f59";
}

std::string Hex(long value) {
  char text[24];
  std::snprintf(text, sizeof text, "%lX", value);
  return text;
}

// The configuration words of a header: the names of their addresses and,
// for each, one setting per group of bits.  Where the header has one word,
// every setting that turns a feature off takes part.
std::vector<picmac_probe::TConfigWord> ConfigOf(const picmac_headers::THeader& header) {
  std::vector<picmac_probe::TConfigWord> words;
  if (!header.names.count("_CONFIG")) return words;
  picmac_probe::TConfigWord word{"_CONFIG", {}};
  for (const std::string& name : header.order)
    if (EndsWith(name, "_OFF") && !StartsWith(name, "_CONFIG")) word.settings.push_back(name);
  words.push_back(word);
  return words;
}

// The configuration of a processor from its device file: one option that
// is not the default for every setting, as CONFIG names it and as the
// header's names of __CONFIG's operand (those gputils' header has too).
void ConfigFromDevice(const picmac_devices::TDevice& device, const picmac_headers::THeader& theirs,
                      TTarget& t) {
  for (size_t i = 0; i < device.configWords.size(); ++i) {
    const long address = device.configWords[i].address;
    std::string addressName = "0x" + Hex(address);
    const std::string numbered = "_CONFIG" + std::to_string(i + 1);
    if (device.configWords.size() == 1 && theirs.names.count("_CONFIG"))
      addressName = "_CONFIG";
    else if (theirs.names.count(numbered))
      addressName = numbered;
    picmac_probe::TConfigWord word{addressName, {}};
    for (const picmac_devices::TSetting& s : device.settings) {
      if (s.address != address) continue;
      for (const picmac_devices::TOption& o : s.options) {
        if (o.isDefault) continue;
        t.configSettings.push_back(s.name + "=" + o.name);
        const std::string name = "_" + s.name + "_" + o.name;
        if (theirs.names.count(name)) word.settings.push_back(name);
        break;
      }
    }
    t.config.push_back(word);
  }
}

// The target of a processor's probes: its row of the table, its header and
// its device file where it has one.  `theirs` is gputils' header: a name
// only ours defines (one of picmac's own spellings, NOT_PD's PD) cannot be
// probed against gpasm.
TTarget TargetOf(const TProcessorInfo& p, const picmac_headers::THeader& header,
                 const picmac_headers::THeader& theirs,
                 const std::optional<picmac_devices::TDevice>& device) {
  TTarget t;
  t.name = ListName(p.gpasm);
  t.core = p.wordBits == 12 ? TCore::Base12 : TCore::Mid14;
  const int bankSize = p.wordBits == 12 ? 32 : 128;
  const int pageSize = p.wordBits == 12 ? 512 : 2048;
  t.programWords = p.programWords;
  t.maxRam = header.maxram.value_or(p.maxRam);
  t.banks = static_cast<int>(t.maxRam / bankSize) + 1;
  t.pages = (p.programWords + pageSize - 1) / pageSize;
  t.idAddress = p.idAddress;
  t.eepromAddress = p.eepromAddress;
  t.eepromBytes = p.eepromBytes;
  t.badRam = header.badram;
  t.bankSelection = !GpasmFailsAtBankselOn(OracleName(p));
  for (const std::string& name : header.order)
    if (theirs.names.count(name)) t.names.emplace_back(name, header.names.at(name));
  if (!device) {
    t.config = ConfigOf(header);
    return t;
  }
  if (device->core == "12e") t.core = TCore::Enhanced12;
  if (device->core == "14e") t.core = TCore::Enhanced14;
  // gpasm 1.4 refuses RETURN and RETFIE on these two parts of the enhanced
  // 12-bit core, whose data sheet lists them; picmac takes them.
  if (p.gpasm == std::string("p12f529t39a") || p.gpasm == std::string("p12f529t48a"))
    t.leftOut = {"RETURN", "RETFIE"};
  t.banks = static_cast<int>(device->banks);
  if (device->commonLast >= device->commonFirst) t.common = device->commonLast;
  t.pages = static_cast<int>(device->pages);
  ConfigFromDevice(*device, theirs, t);
  for (const auto& [name, address] : device->registers)
    if (theirs.names.count(name)) t.registers.push_back(name);
  for (const picmac_devices::TBit& b : device->bits)
    if (theirs.names.count(b.reg) && theirs.names.count(b.name)) t.bits.emplace_back(b.reg, b.name);
  return t;
}

// One program to run: argv in a directory, its output into a file.
struct TJob {
  std::vector<std::string> argv;
  std::string outputPath;
  int exitCode = -1;
};

// Runs every job, at most `width` at a time, each killed after a minute.
void RunAll(std::vector<TJob>& jobs, const std::string& dir, unsigned width) {
  std::map<pid_t, size_t> running;
  size_t next = 0;
  while (next < jobs.size() || !running.empty()) {
    while (next < jobs.size() && running.size() < width) {
      TJob& job = jobs[next];
      std::vector<char*> args;
      for (std::string& a : job.argv) args.push_back(a.data());
      args.push_back(nullptr);
      pid_t pid = ::fork();
      if (pid == 0) {
        int in = ::open("/dev/null", O_RDONLY);
        int out = ::open(job.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (::chdir(dir.c_str()) != 0 || in < 0 || out < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(out, 2);
        ::alarm(60);  // kept across exec: a program that hangs is killed
        ::execv(args[0], args.data());
        ::_exit(127);
      }
      if (pid < 0) break;
      running[pid] = next++;
    }
    int status = 0;
    pid_t done = ::waitpid(-1, &status, 0);
    if (done < 0) break;
    auto it = running.find(done);
    if (it == running.end()) continue;
    jobs[it->second].exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    running.erase(it);
  }
}

// A diagnostic as both assemblers can be compared on: the file it names
// (empty for the probe itself, else the base name of the header), its
// line, whether it is an error, and its message number (0 when picmac
// gives none).
using TDiagnostic = std::tuple<std::string, int, char, int>;

std::string FileOf(const std::string& path) {
  if (EndsWith(path, ".asm")) return std::string();
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// gpasm: "probe.asm:12:Warning[220] ...".
std::multiset<TDiagnostic> GpasmDiagnostics(const std::string& output) {
  static const std::regex row(R"(^([^:]*):(\d+):(Error|Warning|Message)\[(\d+)\])");
  std::multiset<TDiagnostic> found;
  std::istringstream in(output);
  std::string line;
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, row))
      found.emplace(FileOf(m[1]), std::stoi(m[2]), m[3] == "Error" ? 'E' : 'W', std::stoi(m[4]));
  return found;
}

// picmac: "probe.asm:12: warning: ... [220]", with a column or without.
std::multiset<TDiagnostic> PicmacDiagnostics(const std::string& output) {
  static const std::regex row(R"(^([^:]*):(\d+):(?:\d+:)? (error|warning): (.*)$)");
  static const std::regex number(R"(\[(\d+)\]$)");
  std::multiset<TDiagnostic> found;
  std::istringstream in(output);
  std::string line;
  std::smatch m, n;
  while (std::getline(in, line)) {
    if (!std::regex_search(line, m, row)) continue;
    const std::string text = m[4];
    const int code = std::regex_search(text, n, number) ? std::stoi(n[1]) : 0;
    found.emplace(FileOf(m[1]), std::stoi(m[2]), m[3] == "error" ? 'E' : 'W', code);
  }
  return found;
}

std::string Describe(const TDiagnostic& d) {
  const auto& [file, line, kind, code] = d;
  return std::string(kind == 'E' ? "error " : "warning ") + std::to_string(code) +
         (file.empty() ? "" : " in " + file + ":" + std::to_string(line));
}

std::string Word(uint16_t w) {
  char text[8];
  std::snprintf(text, sizeof text, "%04X", w);
  return text;
}

struct TProbeRun {
  std::string processor;  // as the table names it
  TProbe probe;
  size_t gpasmJob = 0, picmacJob = 0;
};

// The line of the probe (1-based, in the whole file) and its text.
std::string Where(const TProbeRun& run, int line) {
  std::string text;
  const int body = line - picmac_probe::kHeadLines - 1;
  if (body >= 0 && body < static_cast<int>(run.probe.body.size()))
    text = run.probe.body[static_cast<size_t>(body)];
  while (!text.empty() && text[0] == '\t') text.erase(0, 1);
  return "PIC" + run.processor + " " + run.probe.stem + ".asm:" + std::to_string(line) + " (" +
         text + ")";
}

int LineOfAddress(const TProbeRun& run, uint32_t address) {
  auto it = run.probe.lineOfAddress.upper_bound(address);
  if (it == run.probe.lineOfAddress.begin()) return 0;
  return std::prev(it)->second + picmac_probe::kHeadLines + 1;
}

// Every difference between the two assemblers' results of one probe.
// What the comparisons saw of gpasm's outputs: were its diagnostics or its
// object files no longer read, every probe would agree with nothing.
struct TTally {
  size_t diagnostics = 0, words = 0;
};

std::vector<std::string> Compare(const TProbeRun& run, const TJob& gpasm, const TJob& picmac,
                                 const std::string& dir, TTally& tally) {
  std::vector<std::string> found;
  const std::string stem = dir + "/" + run.probe.stem;
  const auto theirs = GpasmDiagnostics(picmac_test::ReadFile(gpasm.outputPath));
  const auto ours = PicmacDiagnostics(picmac_test::ReadFile(picmac.outputPath));
  tally.diagnostics += theirs.size();
  for (const TDiagnostic& d : theirs)
    if (ours.count(d) < theirs.count(d))
      found.push_back(Where(run, std::get<1>(d)) + ": gpasm gives " + Describe(d) +
                      ", picmac does not");
  for (const TDiagnostic& d : ours)
    if (theirs.count(d) < ours.count(d))
      found.push_back(Where(run, std::get<1>(d)) + ": picmac gives " + Describe(d) +
                      ", gpasm does not");
  const bool gpasmWrote = picmac_test::FileExists(stem + "-gpasm.hex");
  const bool picmacWrote = picmac_test::FileExists(stem + "-picmac.hex");
  if (gpasmWrote != picmacWrote) {
    found.push_back("PIC" + run.processor + " " + run.probe.stem + ": " +
                    (gpasmWrote ? "gpasm" : "picmac") + " wrote an object file, the other not");
    return found;
  }
  if (!gpasmWrote) return found;
  const auto want = picmac_test::ObjectWords(picmac_test::ReadFile(stem + "-gpasm.hex"));
  const auto got = picmac_test::ObjectWords(picmac_test::ReadFile(stem + "-picmac.hex"));
  tally.words += want.size();
  std::set<uint32_t> addresses;
  for (const auto& [a, w] : want) addresses.insert(a);
  for (const auto& [a, w] : got) addresses.insert(a);
  for (uint32_t a : addresses) {
    auto w = want.find(a), g = got.find(a);
    if (w != want.end() && g != got.end() && w->second == g->second) continue;
    char address[16];
    std::snprintf(address, sizeof address, "0x%04X", a);
    found.push_back(Where(run, LineOfAddress(run, a)) + ": at " + address + " gpasm " +
                    (w == want.end() ? "nothing" : Word(w->second)) + ", picmac " +
                    (g == got.end() ? "nothing" : Word(g->second)));
  }
  return found;
}

TEST(ProcessorSweep, EveryProbeGivesGpasmsWordsAndDiagnostics) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  picmac_test::TempDir scratch;
  // PICMAC_PROBE_DIR keeps the probes and both assemblers' outputs there.
  const char* keep = std::getenv("PICMAC_PROBE_DIR");
  const std::string dir = keep != nullptr && *keep != '\0' ? keep : scratch.Path();
  auto file = [&](const std::string& name) { return dir + "/" + name; };
  std::vector<TProbeRun> runs;
  size_t processors = 0;
  std::vector<TJob> jobs;
  for (const TProcessorInfo& p : asmlib::Processors()) {
    if (p.wordBits != 12 && p.wordBits != 14) continue;
    ++processors;
    const std::string ours = asmlib::HeaderDirectory() + asmlib::HeaderFileOf(p);
    ASSERT_TRUE(picmac_test::FileExists(ours)) << ours;
    const picmac_headers::THeader header = picmac_headers::ParseHeader(picmac_test::ReadFile(ours));
    const std::string oracle = OracleName(p);
    // gputils has no header for a few parts: their probes include none.
    const std::string theirsHeader = TheirHeader(p);
    const std::string theirsPath = "/usr/share/gputils/header/" + theirsHeader;
    const bool gputilsHeader = picmac_test::FileExists(theirsPath);
    const picmac_headers::THeader theirs =
        picmac_headers::ParseHeader(gputilsHeader ? picmac_test::ReadFile(theirsPath) : "");
    const std::string deviceFile = asmlib::HeaderDirectory() + "devices/" + p.gpasm + ".dev";
    std::optional<picmac_devices::TDevice> device;
    if (picmac_test::FileExists(deviceFile))
      device = picmac_devices::ParseDevice(picmac_test::ReadFile(deviceFile));
    for (TProbe& probe : picmac_probe::ProbesFor(TargetOf(p, header, theirs, device))) {
      const std::string stem = file(probe.stem);
      picmac_test::WriteFile(
          stem + "-gpasm.asm",
          picmac_probe::Text(probe, ListName(oracle), gputilsHeader ? theirsHeader : ""));
      picmac_test::WriteFile(stem + ".asm",
                             picmac_probe::Text(probe, ListName(p.gpasm),
                                                gputilsHeader ? asmlib::HeaderFileOf(p) : ""));
      TProbeRun run{p.name, std::move(probe), jobs.size(), jobs.size() + 1};
      // gpasm's header checks the name of the processor gpasm selects.
      std::vector<std::string> gpasmArgs{gpasm, "-a", "inhx32", "-o", stem + "-gpasm.hex"};
      if (oracle != p.gpasm) gpasmArgs.push_back("-D__" + std::string(p.name));
      gpasmArgs.push_back(stem + "-gpasm.asm");
      jobs.push_back({gpasmArgs, stem + "-gpasm.out"});
      jobs.push_back({{PICMAC_PATH, "--syntax=gpasm", "-q", "-fno-caret-diagnostics", "--format",
                       "inhx32", "-o", stem + "-picmac.hex", stem + ".asm"},
                      stem + "-picmac.out"});
      runs.push_back(std::move(run));
    }
  }
  ASSERT_FALSE(runs.empty());
  RunAll(jobs, dir, std::max(2u, std::min(8u, std::thread::hardware_concurrency())));

  // PICMAC_PROBE_REPORTS shows more (or fewer) differences than the first
  // sixty.
  const char* most = std::getenv("PICMAC_PROBE_REPORTS");
  const size_t kMaxReports = most != nullptr ? std::strtoul(most, nullptr, 10) : 60;
  size_t reported = 0;
  TTally tally;
  for (const TProbeRun& run : runs) {
    const TJob& theirs = jobs[run.gpasmJob];
    const TJob& ours = jobs[run.picmacJob];
    if (theirs.exitCode < 0 || ours.exitCode < 0 || ours.exitCode > 1) {
      ADD_FAILURE() << "PIC" << run.processor << " " << run.probe.stem << ": gpasm ended with "
                    << theirs.exitCode << ", picmac with " << ours.exitCode << "\n"
                    << picmac_test::ReadFile(ours.outputPath).substr(0, 2000);
      continue;
    }
    for (const std::string& difference : Compare(run, theirs, ours, dir, tally)) {
      if (reported++ < kMaxReports) ADD_FAILURE() << difference;
    }
  }
  EXPECT_LE(reported, kMaxReports) << "and more differences, not shown";
  // Every main probe draws gpasm's 220 at least and places its
  // instructions: about a hundred words.
  EXPECT_GE(tally.diagnostics, processors) << "gpasm's diagnostics were not read";
  EXPECT_GE(tally.words, processors * 100) << "gpasm's object files were not read";
}

}  // namespace
