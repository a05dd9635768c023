/*
 * Draws a random but reproducible PIC assembler program from a seed, for comparing two assemblers
 * on the same source. One generator holds the random state, the chosen processor and the text;
 * each source line passes through Line(), which also keeps the line count that error positions
 * rely on. The preamble and macros come first because they fill the lists of names that later
 * statements pick from. Statements are then drawn until their number or a word budget runs out.
 * Labels still owed come after them, then the code that depends on constants defined at its end. A
 * program may also carry one deliberate error, reported with its line.
 */
#include "program_grammar.h"

#include <array>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace differential {

namespace {

// One row of the processor table. The core width decides which instructions, directives and value
// masks are drawn, so a new row needs its flags right: a program without a deliberate error should
// use only what the part has.
struct TProcessor {
  // In lower case, as it goes into the header's file name (p16f84.inc); Upper() makes the upper
  // case forms.
  const char* name;
  int core;             // 12, 14 or 16 bits
  unsigned ramStart;    // the first general purpose register of bank 0
  unsigned fileMask;    // what a register operand may hold
  bool dataEeprom;      // ORG 0x2100 and DE
  bool configSettings;  // CONFIG NAME=VALUE with these settings
};

// The generator picks a row by a remainder of the table's size, so adding, removing or moving a
// row changes which program a given seed yields.
const TProcessor kProcessors[] = {
    {"16c54", 12, 0x07, 0x1F, false, false},
    {"16c55", 12, 0x08, 0x1F, false, false},
    {"16c56", 12, 0x07, 0x1F, false, false},
    {"16c57", 12, 0x08, 0x1F, false, false},
    {"16f54", 12, 0x07, 0x1F, false, false},
    {"16f57", 12, 0x08, 0x1F, false, false},
    {"12c508", 12, 0x07, 0x1F, false, false},
    {"12c509", 12, 0x07, 0x1F, false, false},
    {"12f508", 12, 0x07, 0x1F, false, false},
    {"12f509", 12, 0x07, 0x1F, false, false},
    {"16c71", 14, 0x0C, 0x7F, false, false},
    {"16c84", 14, 0x0C, 0x7F, true, false},
    {"16f83", 14, 0x0C, 0x7F, true, false},
    {"16f84", 14, 0x0C, 0x7F, true, false},
    {"16f84a", 14, 0x0C, 0x7F, true, true},
    {"17c42", 16, 0x20, 0xFF, false, false},
    // Newer parts of the table of processors.
    {"10f200", 12, 0x10, 0x1F, false, false},
    {"12f629", 14, 0x20, 0x7F, true, false},
    {"12f675", 14, 0x20, 0x7F, true, false},
    {"16f628a", 14, 0x20, 0x7F, true, false},
    {"16f690", 14, 0x20, 0x7F, true, false},
    {"16f877a", 14, 0x20, 0x7F, true, false},
    {"16f88", 14, 0x20, 0x7F, true, false},
};

// A small, portable generator: the same seed draws the same program with
// every standard library.
class TDraw {
 public:
  // The multiply and add set neighbouring seeds far apart and give seed 0 a nonzero state. A
  // xorshift generator started at 0 would return 0 forever.
  explicit TDraw(std::uint64_t seed)
      : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  // One xorshift step, then a multiplication of the result. Only the returned number is
  // multiplied; the stored state is the plain xorshift value, and as each shift step can be
  // undone, a nonzero state never turns into 0.
  std::uint64_t Next() {
    state ^= state >> 12;
    state ^= state << 25;
    state ^= state >> 27;
    return state * 0x2545F4914F6CDD1Dull;
  }
  // 0 .. n-1
  unsigned Below(unsigned n) { return n == 0 ? 0 : static_cast<unsigned>(Next() % n); }
  // Chance(0) is never true and Chance(100) always is, but either still uses up one draw and so
  // moves what comes after it.
  bool Chance(unsigned percent) { return Below(100) < percent; }
  template <typename T, std::size_t N>
  const T& Pick(const std::array<T, N>& items) {
    return items[Below(N)];
  }

 private:
  std::uint64_t state;
};

// The radix the assembler is in at the current line; Number() needs it when it writes bare digits.
enum class TRadix { kHex, kDec, kOct };

class TGenerator {
 public:
  // The first draw of the seed chooses the processor. This relies on draw being declared before
  // proc, as members are initialised in the order of their declaration.
  TGenerator(std::uint64_t seed)
      : draw(seed), proc(kProcessors[draw.Below(std::size(kProcessors))]) {}

  // Meant for one call per generator: text, names and counters pile up in the members and are not
  // reset here.
  TProgram Generate() {
    TProgram program;
    program.processor = proc.name;
    Preamble();
    Macros();
    // Between 8 and 37 statements, fewer when the word budget ends the loop early.
    const unsigned statements = 8 + draw.Below(30);
    for (unsigned i = 0; i < statements && words < kWordBudget; ++i) {
      // Errors are placed only here and just after the loop, outside any conditional or loop, so
      // that a stray endif or endw has nothing to close. When no error is wanted the chance is 0,
      // and the loop simply draws a statement.
      if (!errorPlaced && draw.Chance(wantError ? 6 : 0)) {
        PlaceError(program);
        continue;
      }
      Statement(0);
    }
    // The 6 percent chances may all have missed; a program marked for an error gets it here at the
    // latest.
    if (wantError && !errorPlaced) PlaceError(program);
    // Every label referred to is defined, after the code when not before.
    for (unsigned i = 0; i < labels; ++i)
      if (!labelDefined[i]) DefineLabel(i);
    // After the labels, so that code whose size differs between two readings cannot shift any of
    // them.
    if (!late.empty()) FurtherDown();
    // Last before the end, because the org moves the location to the data EEPROM and code written
    // after it would land there.
    if (proc.dataEeprom && draw.Chance(30)) {
      Line("\torg\t0x2100");
      Line("\tde\t" + Byte() + ", " + Byte() + (draw.Chance(50) ? ", \"ee\"" : ""));
    }
    Line("\tend");
    program.text = text;
    return program;
  }

 private:
  // Weighed against the estimate in words, not a true count. A statement begun under the limit is
  // finished, so the estimate may end above 150.
  static constexpr unsigned kWordBudget = 150;

  // The one place that adds to the text. Each call must pass exactly one line without a newline in
  // it, or lineNumber, and with it the reported error line, would drift from the text.
  void Line(const std::string& line) {
    text += line + "\n";
    ++lineNumber;
  }

  // ---- names

  std::string Label(unsigned i) const { return "l_" + std::to_string(i); }
  // May name a label that is not yet defined, which gives forward references; Generate() defines
  // the leftovers. The number of labels must be set before this is called.
  std::string AnyLabel() { return Label(draw.Below(labels)); }
  // Bare addresses are the first four registers of the bank. For a RAM start of 0x0C they are 0x0C
  // to 0x0F, while the named registers begin at 0x0E, so a name and a number can mean the same
  // register.
  std::string Register() {
    if (!registers.empty() && draw.Chance(70)) return registers[draw.Below(registers.size())];
    return Number((proc.ramStart + draw.Below(4)) & proc.fileMask);
  }

  // With neither a colon nor a nop the label stands alone on its line and takes the address of
  // whatever follows. One word is counted either way.
  void DefineLabel(unsigned i) {
    labelDefined[i] = true;
    Line(Label(i) + (draw.Chance(50) ? ":" : "") + (draw.Chance(50) ? "\tnop" : ""));
    words += 1;
  }

  // ---- numbers and expressions

  // `value` in one of the forms the radix in force reads.
  std::string Number(unsigned value) {
    // Eight of the nine forms state their own radix and can be used anywhere. Only the last writes
    // digits in the current radix, so the radix member must follow each radix line written. The
    // value 255 may come out as 0xFF, 0FFh, .255, O'377' or 377o.
    switch (draw.Below(9)) {
      case 0:
        return Format("0x%X", value);
      case 1:
        // The leading 0 keeps a number such as FFh from beginning with a letter and being read as
        // a name.
        return Format("0%Xh", value);
      case 2:
        return Format("H'%X'", value);
      case 3:
        return "." + std::to_string(value);
      case 4:
        return "D'" + std::to_string(value) + "'";
      case 5:
        return Format("O'%o'", value);
      case 6:
        // An octal conversion followed by a plain letter o: 8 becomes 10o.
        return Format("%oo", value);
      case 7: {
        std::string bits;
        // Takes the lowest bit first and puts each one in front: 6 gives 0, then 10, then 110. The
        // loop leaves 0 without digits, so the return supplies one.
        for (unsigned v = value; v != 0; v >>= 1) bits.insert(bits.begin(), char('0' + (v & 1)));
        return "B'" + (bits.empty() ? std::string("0") : bits) + "'";
      }
      default:
        switch (radix) {
          case TRadix::kHex:
            // Again a leading 0, so that 0xA0 is written 0A0 and not as something that looks like
            // a name.
            return Format("0%X", value);
          case TRadix::kDec:
            return std::to_string(value);
          case TRadix::kOct:
            return Format("%o", value);
        }
    }
    // Reached only if radix held none of the three enumerators; it gives every path a return
    // value.
    return std::to_string(value);
  }

  std::string Character() {
    // The doubled backslashes are for C++; the program receives one, so the first entry is written
    // as the four characters '\n'.
    static const std::array<const char*, 10> kEscapes = {"\\n",   "\\t",   "\\\\", "\\'", "\\0",
                                                         "\\x41", "\\077", "\\a",  "\\r", "\\\""};
    if (draw.Chance(40)) return std::string("'") + draw.Pick(kEscapes) + "'";
    const char c = static_cast<char>('a' + draw.Below(26));
    return draw.Chance(20) ? std::string("A'") + c + "'" : std::string("'") + c + "'";
  }

  // An operand that may hold a whole expression again. Each nesting raises depth, and past 2 only
  // a number is drawn, which ends the recursion. A choice whose list of names is empty falls
  // through to the parenthesised expression at the end.
  std::string Primary(int depth) {
    const unsigned choice = draw.Below(10);
    // Half of the numbers are below 16, the others go up to 299, so some do not fit a byte;
    // callers that need a range mask the whole expression.
    if (choice < 3 || depth > 2) return Number(draw.Below(draw.Chance(50) ? 16 : 300));
    if (choice == 3) return Character();
    if (choice == 4 && !constants.empty()) return constants[draw.Below(constants.size())];
    if (choice == 5 && !variables.empty()) return variables[draw.Below(variables.size())];
    // In parentheses, since its text may begin with a unary operator, and
    // gpasm takes one only.
    if (choice == 6 && !defines.empty() && !bodyAssignment)
      return "(" + defines[draw.Below(defines.size())] + ")";
    if (choice == 7 && hasFunction)
      return "ADD2(" + Expression(depth + 1) + ", " + Expression(depth + 1) + ")";
    return "(" + Expression(depth + 1) + ")";
  }

  std::string Unary(int depth) {
    static const std::array<const char*, 7> kUnary = {"-",     "+",    "~",     "!",
                                                      "high ", "low ", "upper "};
    // At most one operator is put in front, and no operand from Primary() starts with one, so two
    // never stand side by side. The word operators bring their own space, without which high and a
    // name would run together.
    if (draw.Chance(25)) return std::string(draw.Pick(kUnary)) + Primary(depth);
    return Primary(depth);
  }

  // An expression of every operator; what C leaves undefined or gpasm
  // refuses (a division by 0, a shift of 32 or more) cannot be drawn.
  std::string Expression(int depth = 0) {
    std::string e = Unary(depth);
    // Zero to two further terms, and none past depth 2, so that the text stays short.
    const unsigned terms = depth > 2 ? 0 : draw.Below(3);
    for (unsigned i = 0; i < terms; ++i) {
      static const std::array<const char*, 16> kBinary = {
          "+", "-", "*", "/", "%", "<<", ">>", "<", ">", "<=", ">=", "==", "!=", "&", "|", "^"};
      const std::string op = draw.Chance(10) ? (draw.Chance(50) ? "&&" : "||") : draw.Pick(kBinary);
      // The | 1 makes the divisor odd and therefore never 0: 0 becomes 1 and 4 becomes 5. The
      // fixed digits 1 and 7 used in these guards read the same in hex, decimal and octal, so they
      // do not depend on the radix.
      if (op == "/" || op == "%")
        e += " " + op + " (" + Unary(depth + 1) + " | 1)";
      else if (op == "<<" || op == ">>")
        // In parentheses whole: a term after it would add to the count.
        e = "(" + e + " " + op + " (" + Unary(depth + 1) + " & 7))";
      else
        e += " " + op + " " + Unary(depth + 1);
    }
    return e;
  }

  // Brings any expression into 0 to mask, where mask is a run of low one bits: -1 & 0xFF is 255.
  // The result is not enclosed as a whole, so text put before or after it takes part in the
  // precedence.
  std::string Masked(unsigned mask) { return "(" + Expression() + ") & " + Number(mask); }
  std::string Byte() { return Masked(0xFF); }
  std::string Bit() { return draw.Chance(50) ? Number(draw.Below(8)) : Masked(7); }
  std::string Destination() {
    static const std::array<const char*, 6> kDestinations = {"w", "f", "W", "F", "0", "1"};
    return draw.Pick(kDestinations);
  }

  // ---- statements

  void Preamble() {
    const std::string upper = Upper(proc.name);
    switch (draw.Below(4)) {
      case 0:
        Line(std::string("\tlist\tp=") + proc.name);
        break;
      case 1:
        Line("\tLIST\tP=" + upper);
        break;
      case 2:
        Line(std::string("\tprocessor\t") + proc.name);
        break;
      default:
        Line("\tprocessor\tp" + upper);
        break;
    }
    if (draw.Chance(50)) {
      // Remembered because STATUS, its bits and the CONFIG settings can be named only when the
      // header is included.
      header = true;
      if (draw.Chance(50))
        Line(std::string("\t#include <p") + proc.name + ".inc>");
      else
        Line(std::string("\tinclude \"p") + proc.name + ".inc\"");
    }
    switch (draw.Below(4)) {
      case 0:
        radix = TRadix::kDec;
        Line("\tradix\tdec");
        break;
      case 1:
        radix = TRadix::kDec;
        Line("\tlist\tr=dec");
        break;
      case 2:
        radix = TRadix::kOct;
        Line("\tradix\toct");
        break;
      // No radix line: the assembler stays at its default of hexadecimal, which is also the
      // initial value of radix.
      default:
        break;
    }
    if (draw.Chance(30)) Line("\terrorlevel\t-302");
    // The header sets the RAM limits itself.
    if (!header && proc.core == 14 && draw.Chance(30)) {
      Line("\t__maxram\t" + Number(0xFF));
      Line("\t__badram\t" + Number(0x07) + ", " + Number(0x50) + "-" + Number(0x7F));
    }
    if (draw.Chance(30)) {
      // Each name takes one register, or two with :2, so up to eight from here on. The names are
      // kept for Register() and for the bank selecting lines.
      Line("\tcblock\t" + Number(proc.ramStart + 2));
      const unsigned n = 1 + draw.Below(4);
      for (unsigned i = 0; i < n; ++i) {
        const std::string name = "r_" + std::to_string(i);
        registers.push_back(name);
        Line("\t" + name + (draw.Chance(25) ? ":2" : ""));
      }
      Line("\tendc");
    }
    const unsigned n = draw.Below(4);
    for (unsigned i = 0; i < n; ++i) Constant();
    if (draw.Chance(40)) {
      const std::string name = "D_" + std::to_string(defines.size());
      // The name is added to the list only after its text is drawn, so the #define cannot contain
      // itself.
      Line("#define\t" + name + "\t" + Expression());
      defines.push_back(name);
    }
    if (draw.Chance(30)) {
      Line("#define\tADD2(a, b)\t((a) + (b))");
      hasFunction = true;
    }
    // Fixes two to seven label names before any code exists; which of them are defined is tracked
    // from here on.
    labels = 2 + draw.Below(6);
    labelDefined.assign(labels, false);
    wantError = draw.Chance(40);
    if (draw.Chance(50)) Line("\torg\t" + Number(draw.Below(8)));
    // Draws only the values, each 0 to 3. The lines that define them are written by FurtherDown();
    // until then a nonempty list means that such constants will come.
    if (draw.Chance(30))
      for (unsigned i = 0, n = 1 + draw.Below(3); i < n; ++i) late.push_back(draw.Below(4));
  }

  // ---- names defined further down

  // Constants defined after everything that names them, with small values,
  // so that a count or a condition naming one is read again; and a
  // #define and a variable made there, which a test above never sees.
  std::string Late() { return "k_" + std::to_string(draw.Below(late.size())); }
  // Never more than 4, the largest being 3 + 1, which keeps loops and fills small once the values
  // are known.
  std::string LateCount() {
    switch (draw.Below(4)) {
      case 0:
        return Late() + " + " + Number(1);
      case 1:
        return "(" + Late() + " & " + Number(3) + ")";
      default:
        return Late();
    }
  }

  // Statements whose condition, count or placement names what is defined
  // further down.  They stand after every label, so that the code they
  // add in the second reading moves none (that would be a phase error),
  // and call no macro (one that only the second reading expands is a known
  // difference) and select no bank or page: gpasm keeps the words of a
  // BANKSEL or PAGESEL that only its first pass met, and refuses the word
  // its second pass writes there (118, overwriting).
  void FurtherDown() {
    furtherDown = true;
    for (unsigned i = 0, n = 1 + draw.Below(4); i < n && words < kWordBudget + 30; ++i) {
      switch (draw.Below(6)) {
        case 0: {
          static const std::array<const char*, 6> kCompare = {"==", "!=", ">", "<", ">=", "<="};
          // The outcome can change between readings: with k_0 defined as 3, k_0 > 2 is false while
          // k_0 counts as 0 and true once its value is known.
          std::string condition = Late() + " " + draw.Pick(kCompare) + " " + Number(draw.Below(4));
          if (draw.Chance(25)) condition += (draw.Chance(50) ? " || " : " && ") + Late();
          Line("\tif\t" + condition);
          FurtherDownBody();
          break;
        }
        case 1: {
          const unsigned which = draw.Below(10);
          const std::string name = which < 6   ? Late()
                                   : which < 8 ? std::string("D_late")
                                   : which < 9 ? std::string("v_late")
                                               : std::string("never_defined");
          Line(std::string("\t") + (draw.Chance(50) ? "ifdef" : "ifndef") + "\t" + name);
          FurtherDownBody();
          break;
        }
        case 2: {
          // The loop counters are not in the list of variables, so no drawn assignment can touch
          // one and keep the loop from ending.
          const std::string counter = "w_" + std::to_string(loops++);
          Line(counter + " = 0");
          Line("\twhile\t" + counter + " < " + LateCount());
          Instruction();
          Line("\tretlw\t" + counter);
          Line(counter + " += 1");
          Line("\tendw");
          // Allows for up to four rounds, the largest count LateCount() gives, on top of what
          // Instruction() added for the one it wrote.
          words += 16;
          break;
        }
        case 3:
          words += 4;
          Line("\tres\t" + LateCount());
          break;
        case 4:
          words += 4;
          Line("\tfill\t" + Number(draw.Below(8)) + " + " +
               Masked(proc.core == 12 ? 0xFFF : 0x3FFF) + ", " + LateCount());
          break;
        default:
          words += 4;
          // Moves the location forward by 0 to 4 words and never back, so it cannot land on code
          // already written.
          Line("\torg\t$ + " + LateCount());
          Line("\tnop");
          break;
      }
    }
    // All lines that name these constants are written by now. Each constant is defined below,
    // named above or not, so none stays undefined.
    furtherDown = false;
    for (unsigned i = 0; i < late.size(); ++i) {
      const std::string name = "k_" + std::to_string(i);
      if (draw.Chance(50))
        Line(name + "\tequ\t" + Number(late[i]));
      else
        Line("\tconstant\t" + name + " = " + Number(late[i]));
    }
    Line("#define\tD_late\t1");
    Line("\tvariable\tv_late = 1");
  }

  // Both branches start at depth 1, as in a conditional at the top level. The furtherDown flag is
  // still set here and turns macro calls and bank or page selections into plain instructions.
  void FurtherDownBody() {
    Body(1);
    if (draw.Chance(50)) {
      Line("\telse");
      Body(1);
    }
    Line("\tendif");
  }

  // Called only from the top level, since a definition inside a branch not taken would leave the
  // name undefined. The name joins the list after its line is written, so its own expression
  // cannot refer to it.
  void Constant() {
    const std::string name = "c_" + std::to_string(constants.size());
    switch (draw.Below(3)) {
      case 0:
        Line(name + "\tequ\t" + Expression());
        break;
      case 1:
        Line("\tconstant\t" + name + " = " + Expression());
        break;
      default:
        Line(name + "\tset\t" + Expression());
        break;
    }
    constants.push_back(name);
  }

  // In the double form neither name is in the list yet when the expressions are drawn, so no value
  // refers to the other name. The second may have no value given.
  void Variable() {
    const std::string a = "v_" + std::to_string(variables.size());
    if (draw.Chance(50)) {
      const std::string b = "v_" + std::to_string(variables.size() + 1);
      Line("\tvariable\t" + a + " = " + Expression() + ", " + b +
           (draw.Chance(50) ? " = " + Expression() : ""));
      variables.push_back(a);
      variables.push_back(b);
    } else {
      Line("\tvariable\t" + a + " = " + Expression());
      variables.push_back(a);
    }
  }

  void Assignment() {
    // Nothing to assign to yet, so one is defined instead. Body() calls this only when the list
    // has an entry, and so never defines a variable inside a branch.
    if (variables.empty()) return Variable();
    const std::string v = variables[draw.Below(variables.size())];
    static const std::array<const char*, 11> kOps = {
        "=", "+=", "-=", "*=", "/=", "%=", "<<=", ">>=", "&=", "|=", "^="};
    const std::string op = draw.Pick(kOps);
    if (draw.Chance(15)) return Line(v + (draw.Chance(50) ? "++" : "--"));
    // The operator applies to the whole right side, so the divisor is the odd value (expression) |
    // 1. The shifts below are held to 0 to 7 in the same way.
    if (op == "/=" || op == "%=") return Line(v + " " + op + " (" + Expression() + ") | 1");
    if (op == "<<=" || op == ">>=") return Line(v + " " + op + " (" + Expression() + ") & 7");
    Line(v + " " + op + " " + Expression());
  }

  void Instruction() {
    words += 2;
    if (proc.core == 16) return Instruction16();
    // Cases 27 and up are instructions the 12-bit core lacks (addlw, sublw, return, retfie). Order
    // matters: a new case for both cores must come before them, with both limits raised.
    const unsigned choice = draw.Below(proc.core == 14 ? 30 : 27);
    switch (choice) {
      case 0:
        return Line("\tnop");
      case 1:
        return Line("\tmovlw\t" + Byte());
      case 2:
        return Line("\tretlw\t" + Byte());
      case 3:
        return Line("\tandlw\t" + Byte());
      case 4:
        return Line("\tiorlw\t" + Byte());
      case 5:
        return Line("\txorlw\t" + Byte());
      case 6: {
        static const std::array<const char*, 13> kFileOps = {
            "addwf", "andwf", "comf", "decf", "decfsz", "incf", "incfsz",
            "iorwf", "movf",  "rlf",  "rrf",  "subwf",  "swapf"};
        return Line(std::string("\t") + draw.Pick(kFileOps) + "\t" + Register() + ", " +
                    Destination());
      }
      case 7:
        return Line("\tmovwf\t" + Register());
      case 8:
        return Line("\tclrf\t" + Register());
      case 9:
        return Line("\tclrw");
      case 10: {
        static const std::array<const char*, 4> kBitOps = {"bcf", "bsf", "btfsc", "btfss"};
        return Line(std::string("\t") + draw.Pick(kBitOps) + "\t" + Register() + ", " + Bit());
      }
      case 11:
        return Line("\tgoto\t" + AnyLabel());
      case 12:
        return Line("\tcall\t" + AnyLabel());
      case 13:
        return Line("\tgoto\t$ + " + Number(1));
      case 14:
        return Line("\tclrwdt");
      case 15:
        return Line("\tmovlw\thigh " + AnyLabel());
      case 16:
        return Line("\tmovlw\tlow " + AnyLabel() + " + " + Number(draw.Below(4)));
      case 17: {
        static const std::array<const char*, 10> kSkips = {
            "skpz", "skpnz", "skpc", "skpnc", "skpdc", "skpndc", "clrc", "setc", "clrz", "setz"};
        return Line(std::string("\t") + draw.Pick(kSkips));
      }
      case 18:
        return Line("\tmovfw\t" + Register());
      case 19:
        return Line("\ttstf\t" + Register());
      case 20: {
        static const std::array<const char*, 5> kBranches = {"b", "bz", "bnz", "bc", "bnc"};
        // A conditional branch becomes a skip and a goto, so one more word is counted.
        words += 1;
        return Line(std::string("\t") + draw.Pick(kBranches) + "\t" + AnyLabel());
      }
      case 21:
        return Line("\tnegf\t" + Register() + (draw.Chance(50) ? ", " + Destination() : ""));
      case 22:
        // Without the header STATUS and C are unknown names, so the same register and bit are
        // given as 3 and 0.
        return Line(header ? "\tbsf\tSTATUS, C" : "\tbsf\t3, 0");
      case 23:
        return Line(header ? "\tmovf\tSTATUS, W" : "\tmovf\t3, w");
      case 24:
        return Line("\tsleep");
      case 25:
        // Needs a register that has a name, and is not allowed while the lines that depend on
        // later constants are written.
        if (registers.empty() || furtherDown) return Line("\tnop");
        return Line("\tbanksel\t" + registers[draw.Below(registers.size())]);
      case 26:
        if (furtherDown) return Line("\tnop");
        words += 2;
        return Line("\tpagesel\t" + AnyLabel());
      case 27:
        return Line("\taddlw\t" + Byte());
      case 28:
        return Line("\tsublw\t" + Byte());
      default:
        return Line(draw.Chance(50) ? "\treturn" : "\tretfie");
    }
  }

  // The 16-bit core has its own instruction set: btg, rlcf and setf exist here, while movf, rlf
  // and clrw do not. Instruction() has already counted the words.
  void Instruction16() {
    switch (draw.Below(13)) {
      case 0:
        return Line("\tnop");
      case 1: {
        static const std::array<const char*, 7> kLiteral = {"movlw", "addlw", "andlw", "iorlw",
                                                            "xorlw", "sublw", "retlw"};
        return Line(std::string("\t") + draw.Pick(kLiteral) + "\t" + Byte());
      }
      case 2: {
        static const std::array<const char*, 8> kFileOps = {"addwf", "andwf", "comf", "decf",
                                                            "incf",  "iorwf", "rlcf", "swapf"};
        return Line(std::string("\t") + draw.Pick(kFileOps) + "\t" + Register() + ", " +
                    Destination());
      }
      case 3:
        return Line("\tmovwf\t" + Register());
      case 4: {
        static const std::array<const char*, 5> kBitOps = {"bcf", "bsf", "btfsc", "btfss", "btg"};
        return Line(std::string("\t") + draw.Pick(kBitOps) + "\t" + Register() + ", " + Bit());
      }
      case 5:
        return Line("\tgoto\t" + AnyLabel());
      case 6:
        return Line("\tcall\t" + AnyLabel());
      case 7:
        return Line("\treturn");
      case 8:
        return Line("\tclrwdt");
      case 9:
        return Line("\tmovlw\thigh " + AnyLabel());
      case 10:
        return Line("\tsetf\t" + Register() + ", " + Destination());
      case 11:
        return Line("\tgoto\t$");
      default:
        if (registers.empty() || furtherDown) return Line("\tnop");
        return Line("\tbanksel\t" + registers[draw.Below(registers.size())]);
    }
  }

  void Data() {
    // The last case, db, is drawn only for the 16-bit core.
    switch (draw.Below(proc.core == 16 ? 6 : 5)) {
      case 0: {
        const unsigned n = 1 + draw.Below(3);
        std::string line = "\tdw\t";
        for (unsigned i = 0; i < n; ++i)
          line += (i ? ", " : "") + Masked(proc.core == 12 ? 0xFFF : 0x3FFF);
        if (draw.Chance(30)) line += ", " + AnyLabel();
        words += n + 1;
        return Line(line);
      }
      case 1:
        words += 4;
        return Line("\tdt\t\"ab\\n\", " + Byte() + (draw.Chance(50) ? ", " + Character() : ""));
      case 2: {
        const unsigned count = 1 + draw.Below(4);
        words += count;
        // A value that begins with a parenthesis would be an instruction there.
        return Line("\tfill\t" + Number(draw.Below(8)) + " + " +
                    Masked(proc.core == 12 ? 0xFFF : 0x3FFF) + ", " + Number(count));
      }
      case 3: {
        const unsigned count = 1 + draw.Below(4);
        words += count;
        return Line("\tres\t" + Number(count));
      }
      case 4:
        words += 3;
        return Line("\tdata\t" + Masked(0xFF) + ", \"xy\"");
      default:
        words += 3;
        return Line("\tdb\t" + Byte() + ", \"q\", " + Byte());
    }
  }

  // Listing directives, and (at the top level only, where a line is read
  // once) a change of the radix.
  void Listing() {
    switch (draw.Below(10)) {
      case 8: {
        static const std::array<const char*, 3> kRadixes = {"hex", "dec", "oct"};
        const unsigned r = draw.Below(3);
        // Has to change together with the line written below, or later bare digits would be read
        // in another radix than they were written in. ADD2 and the macros stay usable: the bare
        // digits in their texts read the same in all three radixes.
        radix = r == 0 ? TRadix::kHex : r == 1 ? TRadix::kDec : TRadix::kOct;
        // A #define's text is read in the radix where it is used: those
        // written before may hold numbers the new radix does not read.
        defines.clear();
        return Line(draw.Chance(50) ? std::string("\tradix\t") + kRadixes[r]
                                    : std::string("\tlist\tr=") + kRadixes[r]);
      }
      case 9:
        return Line("\tlist\tc=132, n=0, st=off");
      case 0:
        return Line("\tmessg\t\"note " + std::to_string(lineNumber) + "\"");
      case 1:
        return Line("\tpage");
      case 2:
        return Line("\tspace\t1");
      case 3:
        return Line("\ttitle\t\"the title\"");
      case 4:
        return Line("\tsubtitle\t\"a subtitle\"");
      case 5:
        return Line(draw.Chance(50) ? "\texpand" : "\tnoexpand");
      case 6:
        return Line(draw.Chance(50) ? "\terrorlevel\t1" : "\terrorlevel\t0");
      default:
        Line("\tnolist");
        Instruction();
        return Line("\tlist");
    }
  }

  // Opens, fills and closes a conditional, mixing the plain and the # forms. Both branches are
  // drawn whatever the condition gives, and both add to the word estimate.
  void Conditional(int depth) {
    static const std::array<const char*, 4> kIf = {"if", "#if", "IF", "if"};
    switch (draw.Below(4)) {
      case 0:
        Line(std::string("\t") + draw.Pick(kIf) + "\t" + Expression());
        break;
      case 1:
        Line(std::string("\t") + (draw.Chance(50) ? "ifdef" : "#ifdef") + "\t" + DefinedOrNot());
        break;
      case 2:
        Line(std::string("\t") + (draw.Chance(50) ? "ifndef" : "#ifndef") + "\t" + DefinedOrNot());
        break;
      default:
        // A condition with a known outcome: 0 is false and 1 is true, while with - 2 the values
        // are -2 and -1, which are both true as they are not 0.
        Line("\tif\t" + Number(draw.Below(2)) + (draw.Chance(50) ? " - 2" : ""));
        break;
    }
    Body(depth + 1);
    if (draw.Chance(60)) {
      Line(draw.Chance(50) ? "\telse" : "\t#else");
      Body(depth + 1);
    }
    Line(draw.Chance(50) ? "\tendif" : "\t#endif");
  }

  // Mixes a name that is never defined with names that are. With no #define or constant left it
  // falls back on STATUS from the header or on the processor's own symbol, such as __16F84.
  std::string DefinedOrNot() {
    if (draw.Chance(30)) return "never_defined";
    if (!defines.empty() && draw.Chance(50)) return defines[draw.Below(defines.size())];
    if (!constants.empty()) return constants[draw.Below(constants.size())];
    return header ? "STATUS" : std::string("__") + Upper(proc.name);
  }

  // Runs its body one to three times. Each loop takes a new counter, so a loop inside another does
  // not disturb the outer count, and no drawn assignment can change it.
  void Loop(int depth) {
    const std::string counter = "w_" + std::to_string(loops++);
    Line(counter + " = 0");
    Line("\twhile\t" + counter + " < " + Number(1 + draw.Below(3)));
    Body(depth + 1);
    if (draw.Chance(50)) {
      Line("\tretlw\t" + counter + " * 2");
      words += 3;
    }
    Line(counter + " += 1");
    Line("\tendw");
  }

  // Statements inside a conditional or a loop: nothing that defines a name
  // the rest of the program relies on.
  void Body(int depth) {
    const unsigned n = 1 + draw.Below(3);
    for (unsigned i = 0; i < n; ++i) {
      const unsigned choice = draw.Below(10);
      if (choice < 5)
        Instruction();
      else if (choice < 6 && !variables.empty()) {
        // gpasm leaves a #define unreplaced in an operation's assignment
        // (v |= NAME) inside a WHILE body; no such line is drawn.
        bodyAssignment = true;
        Assignment();
        bodyAssignment = false;
      } else if (choice < 7)
        Data();
      else if (choice < 8 && depth < 3)
        Conditional(depth);
      else if (choice < 9 && depth < 2)
        Loop(depth);
      else if (!macros.empty() && !furtherDown)
        Call();
      else
        Instruction();
    }
  }

  // Writes up to two macros made of fixed lines, with no drawn names in them, so that a macro
  // cannot call itself or another.
  void Macros() {
    const unsigned n = draw.Below(3);
    for (unsigned i = 0; i < n; ++i) {
      const std::string name = "m_" + std::to_string(i);
      const bool two = draw.Chance(50);
      Line(name + "\tmacro\tx" + (two ? ", y" : ""));
      const bool local = draw.Chance(60);
      // Without this a second call would define the same label again. The label is therefore
      // written only together with its local line.
      if (local) Line("\tlocal\tagain");
      if (local) Line("again");
      Line("\tmovlw\t(x) & 0xFF");
      if (draw.Chance(50)) {
        // Here x stands bare, which is why Call() puts expressions in parentheses: 4 | 1 would
        // turn into 4 | 1 > 3, where the comparison comes first.
        Line("\tif\tx > 3");
        Line("\tretlw\t1");
        Line("\texitm");
        Line("\tendif");
      }
      if (two) Line("\tiorlw\t(y) & 0xFF");
      if (local) Line("\tgoto\tagain");
      Line("\tendm");
      macros.push_back({name, two});
    }
  }

  // Needs a nonempty list of macros. The number of arguments follows the flag stored with the
  // name, as the macro was written with one or two parameters.
  void Call() {
    const auto& [name, two] = macros[draw.Below(macros.size())];
    words += 5;
    const auto argument = [&] {
      return draw.Chance(50) ? Number(draw.Below(8)) : "(" + Expression() + ")";
    };
    Line("\t" + name + "\t" + argument() + (two ? ", " + argument() : ""));
  }

  // Top level statements only. Seven of the 21 choices are plain instructions; the last four go to
  // labels. Definitions and radix changes belong here and not in Body(), as a line here is always
  // assembled.
  void Statement(int depth) {
    const unsigned choice = draw.Below(21);
    if (choice < 7) return Instruction();
    if (choice < 9) return Data();
    if (choice < 10) return Constant();
    if (choice < 11) return variables.empty() ? Variable() : Assignment();
    if (choice < 12) return Conditional(depth);
    if (choice < 13) return Loop(depth);
    if (choice < 14 && !macros.empty()) return Call();
    if (choice < 15) return Listing();
    if (choice < 16) return Configuration();
    if (choice < 17) return Rarer();
    // A label, where the program has one left to define.
    for (unsigned i = 0; i < labels; ++i)
      if (!labelDefined[i] && draw.Chance(50)) return DefineLabel(i);
    Instruction();
  }

  // Directives few programs use.
  void Rarer() {
    switch (draw.Below(4)) {
      case 0:
        // At most one such line per program, and none for the 16-bit core.
        if (proc.core == 16 || idlocs) return Instruction();
        idlocs = true;
        return Line("\t__idlocs\t" + Masked(0xFFFF));
      case 1:
        if (proc.core != 14 || registers.empty()) return Instruction();
        return Line("\tbankisel\t" + registers[draw.Below(registers.size())]);
      case 2:
        if (proc.core == 16) return Data();
        words += 2;
        return Line("\tda\t\"" + std::string(1, static_cast<char>('a' + draw.Below(26))) + "bc\"");
      default:
        if (defines.empty()) return Instruction();
        // The name also leaves the list, so that no later expression uses it.
        Line("\t#undefine\t" + defines.back());
        defines.pop_back();
    }
  }

  // Writes at most one configuration line per program, in either the CONFIG or the __CONFIG style,
  // so the two never meet. Later calls give an instruction.
  void Configuration() {
    if (configured) return Instruction();
    configured = true;
    if (proc.configSettings && header && draw.Chance(50))
      return Line("\tconfig\tFOSC = XT, WDTE = OFF" +
                  std::string(draw.Chance(50) ? ", CP = OFF" : ""));
    if (proc.core == 16) return Instruction();
    const std::string value = Masked(proc.core == 12 ? 0xFFF : 0x3FFF);
    Line(std::string(draw.Chance(50) ? "\t__config\t" : "\t__fuses\t") + value);
  }

  // One statement that both assemblers refuse on its own line.
  void PlaceError(TProgram& program) {
    errorPlaced = true;
    static const std::array<const char*, 9> kErrors = {"\tmovlw\tnowhere_defined",
                                                       "\tmovlw\t1 +",
                                                       "\terror\t\"deliberate\"",
                                                       "\tgoto",
                                                       "\tnosuchop\t1",
                                                       "\tendif",
                                                       "\taddwf\t1, 1, 1, 1",
                                                       "\tmovlw\t(1 + 2",
                                                       "\tendw"};
    // Where constants come further down, also a value that a second
    // reading changes: the name it defines is a phase error.
    const unsigned which = draw.Below(kErrors.size() + (late.empty() ? 1 : 3));
    // Line() has not yet run for the line at fault, so its number is one more than the lines
    // written. Cases that write another line first set it again.
    program.errorLine = lineNumber + 1;
    if (which == kErrors.size() + 1) {
      program.error = "an EQU of a constant further down";
      // With k_0 defined as 2, f_0 is 1 while k_0 counts as 0 and 3 once it is known.
      return Line("f_0\tequ\t" + Late() + " + " + Number(1));
    }
    if (which == kErrors.size() + 2) {
      // The first reading starts it at 0.
      Line("\tcblock\t" + Late() + " + " + Number(proc.ramStart));
      // The conflict shows at the first name in the block, not on the cblock line itself.
      program.errorLine = lineNumber + 1;
      program.error = "a CBLOCK starting at a constant further down";
      Line("\tq_0");
      Line("\tq_1");
      return Line("\tendc");
    }
    if (which == kErrors.size()) {
      // A label defined twice.
      for (unsigned i = 0; i < labels; ++i)
        if (labelDefined[i]) {
          // At another address: one defined again where it is is no conflict.
          Line("\tnop");
          program.errorLine = lineNumber + 1;
          program.error = "a label defined again";
          Line(Label(i) + "\tnop");
          return;
        }
    }
    // If no label was defined yet, the search above wrote nothing and which is still 9; the
    // remainder turns that into 0, the undefined name. For the fixed errors the remainder changes
    // nothing.
    program.error = kErrors[which % kErrors.size()];
    Line(kErrors[which % kErrors.size()]);
  }

  static std::string Upper(std::string s) {
    // Plain ASCII, independent of the locale: f (102) becomes F (70), while digits stay as they
    // are.
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return s;
  }
  static std::string Format(const char* format, unsigned value) {
    // Ample for the formats used: the longest, an octal number in O'...', has 11 digits for 32
    // bits and three further characters.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
  }

  // Must stay before proc, whose initialiser draws from it.
  TDraw draw;
  // Refers into the constant table, which lives as long as the program.
  const TProcessor& proc;
  std::string text;
  int lineNumber = 0;
  // An estimate used only to stop in time: branches not taken are counted, and a loop body is
  // counted once however often it runs.
  unsigned words = 0;
  TRadix radix = TRadix::kHex;
  bool header = false, hasFunction = false, configured = false, idlocs = false;
  // Inside the statements naming constants further down: no macro call, no
  // bank or page selection.
  bool wantError = false, errorPlaced = false, bodyAssignment = false, furtherDown = false;
  std::vector<unsigned> late;  // the values of the constants defined further down
  unsigned labels = 0, loops = 0;
  std::vector<bool> labelDefined;
  // Names already written, from which later lines choose. A name enters after its defining line,
  // and a #define leaves when it can no longer be used.
  std::vector<std::string> registers, constants, variables, defines;
  // Each macro's name, with true when it takes two arguments.
  std::vector<std::pair<std::string, bool>> macros;
};

}  // namespace

// A new generator for each call, so that nothing carries over from one seed to the next.
TProgram Generate(std::uint64_t seed) { return TGenerator(seed).Generate(); }

}  // namespace differential
