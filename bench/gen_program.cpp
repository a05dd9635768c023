// Writes a PIC16C71 program of about N lines that picmac (-p 16C71) and
// gpasm (-p p16c71) both assemble without errors, for the benchmark; with
// --gpasm, the same program in the gpasm syntax as such programs are
// written (LIST P=, the processor header, __CONFIG, the registers in a
// CBLOCK, a #define), which picmac assembles with --syntax=gpasm; with
// --pic18, a program of the same mix for the PIC18F452 in the gpasm syntax
// (CONFIG settings, byte addresses, the access bank, two-word instructions
// and relative branches).
//
//   gen_program [--gpasm | --pic18] LINES > prog.asm
//
// The mix of a hand-written program: register EQUs, labels, comment lines,
// blank lines, instructions with trailing comments, GOTO/CALL to labels
// before and after them, and one-operator expressions (evaluated the same
// left to right or by precedence).  Every number carries its 0x prefix
// because gpasm's default radix is hexadecimal.  Labels are all defined in
// the first 0x700 words so that every branch target fits the 11-bit field;
// after that the program goes on with code under a new ORG every 256 words
// (beyond the device's 1K words: gpasm warns, run it with -w 2) and no more
// labels, since picmac's symbol table holds about 200 user symbols.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class Rng {  // xorshift32: the same program on every platform
 public:
  uint32_t Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
  }
  uint32_t Below(uint32_t n) { return Next() % n; }

 private:
  uint32_t state = 0x2545F491u;
};

constexpr int kRegisters = 24;   // R00..R17 at 0x0C..0x23
constexpr int kMaxLabels = 150;  // with the EQUs, well inside picmac's table
constexpr uint32_t kLabelArea = 0x700;

const char* const kFileOps[] = {"ADDWF", "ANDWF", "COMF", "DECF",  "INCF",  "IORWF",
                                "MOVF",  "RLF",   "RRF",  "SUBWF", "SWAPF", "XORWF"};
const char* const kSkipOps[] = {"DECFSZ", "INCFSZ"};
const char* const kBitOps[] = {"BCF", "BSF", "BTFSC", "BTFSS"};
const char* const kLiteralOps[] = {"MOVLW", "ANDLW", "IORLW", "XORLW", "ADDLW", "SUBLW"};
const char* const kComments[] = {"update the running total",
                                 "next sample",
                                 "wait for the converter",
                                 "scale by two",
                                 "keep the low nibble",
                                 "count down",
                                 "restore W"};

// The PIC18's own: its file, skip, bit and literal instructions beside the
// ones the 14-bit core shares with it.
const char* const kFileOps18[] = {"ADDWF", "ADDWFC", "ANDWF", "COMF",  "DECF",  "INCF",
                                  "IORWF", "MOVF",   "RLCF",  "RLNCF", "RRCF",  "RRNCF",
                                  "SUBWF", "SUBWFB", "SWAPF", "XORWF", "SUBFWB"};
const char* const kSkipOps18[] = {"DECFSZ", "INCFSZ", "DCFSNZ", "INFSNZ"};
const char* const kCompareOps18[] = {"CPFSEQ", "CPFSGT", "CPFSLT", "TSTFSZ"};
const char* const kBitOps18[] = {"BCF", "BSF", "BTFSC", "BTFSS", "BTG"};
const char* const kRegisterOps18[] = {"CLRF", "SETF", "MOVWF", "NEGF", "MULWF"};
const char* const kLiteralOps18[] = {"MOVLW", "ANDLW", "IORLW", "XORLW", "ADDLW", "SUBLW", "MULLW"};
const char* const kBranchOps18[] = {"BZ", "BNZ", "BC", "BNC", "BN", "BNN", "BOV", "BNOV", "BRA"};

template <typename T, size_t N>
const T& Pick(Rng& rng, const T (&items)[N]) {
  return items[rng.Below(N)];
}

std::string Hex(uint32_t v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%02X", v);
  return buf;
}

std::string Reg(Rng& rng) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "R%02X", rng.Below(kRegisters));
  return buf;
}

std::string Label(int i) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "L%03d", i);
  return buf;
}

struct Generator {
  long target;
  bool gpasm = false;
  bool pic18 = false;  // the gpasm syntax on the PIC18F452; addresses in bytes
  long lines = 0;
  uint32_t address = 0;
  int labels = 0;       // defined so far
  int totalLabels = 0;  // that the program will define
  Rng rng;

  void Emit(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    std::fputc('\n', stdout);
    ++lines;
  }

  std::string Operands() {
    switch (rng.Below(10)) {
      case 0:
      case 1:
      case 2:
        return std::string(Pick(rng, kFileOps)) + "\t" + Reg(rng) + ", " +
               (rng.Below(2) ? "F" : "W");
      case 3:
        return std::string(Pick(rng, kSkipOps)) + "\t" + Reg(rng) + ", F";
      case 4:
        return std::string(Pick(rng, kBitOps)) + "\t" + Reg(rng) + ", " +
               std::to_string(rng.Below(8));
      case 5:
        return std::string(rng.Below(2) ? "CLRF" : "MOVWF") + "\t" + Reg(rng);
      case 6:
        return std::string(Pick(rng, kLiteralOps)) + "\t" + Hex(rng.Below(256));
      case 7:
        switch (rng.Below(3)) {
          case 0:
            return "MOVLW\tLIMIT-" + Hex(rng.Below(16));
          case 1:
            return "IORLW\tMASK&" + Hex(rng.Below(256));
          default:
            return "MOVWF\t" + Reg(rng) + "+0x01";
        }
      default: {
        // A branch to any label of the program, earlier or later.
        const char* op = rng.Below(3) ? "GOTO" : "CALL";
        return std::string(op) + "\t" + Label(static_cast<int>(rng.Below(totalLabels)));
      }
    }
  }

  // A PIC18 instruction and the bytes it takes.
  std::string Operands18(uint32_t& bytes) {
    bytes = 2;
    switch (rng.Below(12)) {
      case 0:
      case 1:
      case 2:
        return std::string(Pick(rng, kFileOps18)) + "\t" + Reg(rng) + ", " +
               (rng.Below(2) ? "F" : "W") + (rng.Below(4) == 0 ? ", ACCESS" : "");
      case 3:
        if (rng.Below(2)) return std::string(Pick(rng, kSkipOps18)) + "\t" + Reg(rng) + ", F";
        return std::string(Pick(rng, kCompareOps18)) + "\t" + Reg(rng) +
               (rng.Below(2) ? "" : ", ACCESS");
      case 4:
        return std::string(Pick(rng, kBitOps18)) + "\t" + Reg(rng) + ", " +
               std::to_string(rng.Below(8));
      case 5:
        return std::string(Pick(rng, kRegisterOps18)) + "\t" + Reg(rng);
      case 6:
        return std::string(Pick(rng, kLiteralOps18)) + "\t" + Hex(rng.Below(256));
      case 7:
        switch (rng.Below(3)) {
          case 0:
            return "MOVLW\tLIMIT-" + Hex(rng.Below(16));
          case 1:
            return "IORLW\tMASK&" + Hex(rng.Below(256));
          default:
            return "MOVWF\t" + Reg(rng) + "+0x01";
        }
      case 8:
        // A short branch over the next instruction.
        return std::string(Pick(rng, kBranchOps18)) + "\t$+4";
      case 9:
        bytes = 4;
        if (rng.Below(2)) return "MOVFF\t" + Reg(rng) + ", " + Reg(rng);
        return "LFSR\t" + std::to_string(rng.Below(3)) + ", " + Hex(rng.Below(0x600));
      default: {
        // A two-word branch to any label of the program, earlier or later.
        bytes = 4;
        const char* op = rng.Below(3) ? "GOTO" : "CALL";
        return std::string(op) + "\t" + Label(static_cast<int>(rng.Below(totalLabels)));
      }
    }
  }

  void Instruction(bool labelled) {
    std::string line = labelled ? Label(labels++) : std::string();
    uint32_t bytes = 0;
    line += "\t" + (pic18 ? Operands18(bytes) : Operands());
    if (rng.Below(3) == 0) line += "\t\t; " + std::string(Pick(rng, kComments));
    Emit(line);
    if (pic18) {
      // A new ORG (its own address) every 512 bytes, as the 14-bit program
      // has one every 256 words.
      const uint32_t before = address;
      address += bytes;
      if (address / 512 != before / 512) {
        Emit("");
        Emit("\tORG\t" + Hex(address));
      }
      return;
    }
    ++address;
    if (address % 256 == 0) {
      // The ID and configuration words at 0x2000..0x2007 are not code.
      if (address == 0x2000) address = 0x2100;
      Emit("");
      Emit("\tORG\t" + Hex(address));
    }
  }

  void Run() {
    // About one line in eight is a label; cap them and keep them in the
    // label area.
    totalLabels = static_cast<int>(std::min<long>(kMaxLabels, target / 8));
    if (totalLabels < 1) totalLabels = 1;

    Emit("; Generated benchmark program: " + std::to_string(target) + " lines.");
    Emit("");
    if (pic18) {
      // Code goes on beyond the 18F452's 32 KiB: its warning is hidden.
      Emit("\tlist\tp=18f452");
      Emit("\t#include <p18f452.inc>");
      Emit("\tconfig\tOSC = HS, WDT = OFF, LVP = OFF");
      // And a register alone takes the access bank without a message.
      Emit("\terrorlevel -220, -1301");
      Emit("\tcblock\t0x20");
      for (int i = 0; i < kRegisters; ++i) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "\tR%02X\t\t; work register %d", i, i);
        Emit(buf);
      }
      Emit("\tendc");
      Emit("#define\tLIMIT\t0x40");
    } else if (gpasm) {
      // Code goes on beyond the 16C71's 1K words: its warning is hidden.
      Emit("\tlist\tp=16c71");
      Emit("\t#include <p16c71.inc>");
      Emit("\t__config _XT_OSC & _WDT_OFF & _CP_OFF");
      Emit("\terrorlevel -220");
      Emit("\tcblock\t0x0C");
      for (int i = 0; i < kRegisters; ++i) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "\tR%02X\t\t; work register %d", i, i);
        Emit(buf);
      }
      Emit("\tendc");
      Emit("#define\tLIMIT\t0x40");
    } else {
      for (int i = 0; i < kRegisters; ++i) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "R%02X\tEQU\t0x%02X\t\t; work register %d", i, 0x0C + i, i);
        Emit(buf);
      }
      Emit("LIMIT\tEQU\t0x40");
    }
    Emit("MASK\tEQU\t0x7E");
    Emit("");
    Emit("\tORG\t0x00");

    while (lines < target - 1) {
      uint32_t r = rng.Below(16);
      if (r == 0) {
        Emit("; " + std::string(Pick(rng, kComments)) + " and go on with the next block");
      } else if (r == 1) {
        Emit("");
      } else {
        bool wantLabel = labels < totalLabels && rng.Below(6) == 0;
        // Force the rest of the labels out before the label area ends.
        if (labels < totalLabels &&
            address / (pic18 ? 2 : 1) + (totalLabels - labels) * 2 >= kLabelArea)
          wantLabel = true;
        Instruction(wantLabel);
      }
    }
    // Whatever labels are still owed (small programs) go here.
    while (labels < totalLabels) Instruction(true);
    Emit("\tEND");
  }
};

}  // namespace

int main(int argc, char** argv) {
  Generator g;
  int arg = 1;
  if (argc > 1 && (std::string(argv[1]) == "--gpasm" || std::string(argv[1]) == "--pic18")) {
    g.gpasm = true;
    g.pic18 = std::string(argv[1]) == "--pic18";
    ++arg;
  }
  if (argc != arg + 1 || std::atol(argv[arg]) < 10) {
    std::fprintf(stderr, "usage: gen_program [--gpasm | --pic18] LINES (at least 10)\n");
    return 64;
  }
  g.target = std::atol(argv[arg]);
  g.Run();
  return 0;
}
