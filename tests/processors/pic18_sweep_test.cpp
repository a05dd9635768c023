// Every PIC18 of the device table against gpasm: a probe program written
// from the part's own facts (its registers and bits, every configuration
// setting, its ID bytes, its bank and the ends of its program memory and
// data EEPROM) must give gpasm's object file byte for byte, and where gpasm
// refuses the program, picmac refuses it too.  With -y the probe takes the
// extended set as well, which only the parts that have it assemble.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "asmlib/processors.h"
#include "oracle.h"
#include "required_tool.h"
#include "run_fixture.h"
#include "symbols/processor_device.h"

namespace {

using asmlib::TDeviceFacts;
using asmlib::TDeviceName;
using asmlib::TProcessorInfo;

std::string Hex(uint32_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << value;
  return text.str();
}

// The probe of the part `p` with the facts `f`; `extended`: for -y.
std::string Probe(const TProcessorInfo& p, const TDeviceFacts& f, bool extended) {
  std::ostringstream s;
  s << "\tlist\tp=" << p.gpasm << "\n";
  if (f.hasHeader) s << "\t#include <" << p.gpasm << ".inc>\n";
  // Every setting once, with an option that is not its default where it has one.
  for (const asmlib::TConfigSetting& setting : f.settings) {
    const asmlib::TConfigOption* chosen = &setting.options.front();
    for (const asmlib::TConfigOption& o : setting.options)
      if (!o.isDefault) chosen = &o;
    s << "\tconfig\t" << setting.name << "=" << chosen->name << "\n";
  }
  if (f.hasIdLocations) s << "\t__idlocs\t" << Hex(f.idFirst) << ", 0x5A\n";
  s << "\torg\t0\n\tgoto\tmain\n\torg\t0x40\nmain\tmovlw\t0x12\n";
  if (extended)
    s << "\taddwf\t[0x10], F\n\tbsf\t[0x5F], 7\n\tmovsf\t[1], " << Hex(f.maxRam & ~0xFFu)
      << "\n\tmovss\t[2], [0x7F]\n\tpushl\t5\n\taddfsr\t2, 0x3F\n\tsubulnk\t1\n";
  // The registers of the header at its ends, and a bit of one.
  const TDeviceName* first = nullptr;
  const TDeviceName* last = nullptr;
  const TDeviceName* bit = nullptr;
  for (const TDeviceName& n : f.names) {
    if (n.kind == TDeviceName::TKind::Register) {
      if (first == nullptr) first = &n;
      last = &n;
    }
    if (n.kind == TDeviceName::TKind::Bit && bit == nullptr) bit = &n;
  }
  if (first != nullptr) s << "\tmovwf\t" << first->name << "\n\tclrf\t" << last->name << "\n";
  if (bit != nullptr) s << "\tbsf\t" << bit->owner << ", " << bit->name << "\n";
  s << "\tmovwf\t0x10\n\tmovwf\t" << Hex(f.maxRam & ~0xFFu) << ", 1\n\tbanksel\t" << Hex(f.maxRam)
    << "\n\tmovff\t0x10, " << Hex(f.maxRam & ~0xFFu) << "\n\tlfsr\t2, " << Hex(f.maxRam)
    << "\n\tcall\tmain, 1\n\trcall\tmain\n\tbnz\tmain\n\ttblrd*+\n\treturn\t1\n";
  s << "\torg\t" << Hex(2 * f.programWords - 4) << "\n\tgoto\tmain\n";
  if (f.hasEeprom) s << "\torg\t" << Hex(f.eepromLast - 1) << "\n\tde\t1, 2\n";
  s << "\tend\n";
  return s.str();
}

void SweepEveryPart(bool extended) {
  const std::string gpasm = picmac_test::RequireTool("gpasm");
  if (gpasm.empty()) return;
  int compared = 0;
  int written = 0;
  for (const TProcessorInfo& p : asmlib::Processors()) {
    if (p.accessSplit == 0) continue;
    SCOPED_TRACE(p.name);
    TDeviceFacts f;
    std::string error;
    ASSERT_TRUE(asmlib::ReadDeviceFacts(
        picmac_test::ReadFile(asmlib::HeaderDirectory() + "devices/" + p.gpasm + ".dev"), true, f,
        error))
        << error;
    const std::string source = Probe(p, f, extended);
    picmac_test::TempDir dir;
    picmac_test::WriteFile(dir.File("p.asm"), source);
    std::vector<std::string> argv = {gpasm, "p.asm"};
    if (extended) argv.insert(argv.begin() + 1, "-y");
    picmac_oracle::TToolResult theirs = picmac_oracle::RunTool(argv, dir.Path());
    picmac_test::TRunOptions options;
    options.code = 0;
    options.name = "p.asm";
    options.setup = [extended](picmac_test::TRecordingHost& host) {
      host.Settings().SetSourceSyntax(asmlib::TSourceSyntax::Gpasm);
      host.GpasmCommandLine().extended = extended;
    };
    picmac_test::TRunResult ours = picmac_test::Assemble(source, options);
    const bool gpasmWrote = picmac_test::FileExists(dir.File("p.hex"));
    ASSERT_EQ(ours.objExists, gpasmWrote) << source << theirs.output << ours.err;
    if (gpasmWrote) {
      ++written;
      EXPECT_EQ(ours.obj, picmac_test::ReadFile(dir.File("p.hex"))) << source << ours.err;
    }
    ++compared;
  }
  // gpasm's PIC18 parts that it describes.
  EXPECT_GE(compared, 290);
  // Compared by their object files, not only by both refusing them (with
  // -y, the parts without the extended set are refused, 44 of them).
  EXPECT_GE(written, compared - (extended ? 60 : 10));
}

TEST(Pic18Sweep, EveryPartsProbeIsGpasmsObjectFile) { SweepEveryPart(false); }

TEST(Pic18Sweep, EveryPartsExtendedProbeIsGpasmsObjectFile) { SweepEveryPart(true); }

}  // namespace
