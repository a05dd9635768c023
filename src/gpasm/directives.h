// The statements of the gpasm syntax: a line's tokens classified
// ([label[:]] [operation [operands]]) and handed to its directive, a macro
// call or the encoder; and the directives, one function each, run from
// their rows (directive_table.cpp), each with its form above it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "gpasm/directive_table.h"
#include "gpasm/lexer.h"
#include "gpasm/macros.h"
#include "gpasm/shared.h"

namespace asmlib {
struct TProcessorInfo;
}

namespace asmlib::gpasm {

class TEncoder;
class TReader;

// A directive's statement as its handler reads it.
struct TDirectiveLine {
  const TDirectiveRow& row;
  const std::string& text;
  // Its tokens, text macros put in; none for a row that reads text.
  std::vector<TGpToken>* tokens;
  // Where its operands start: as tokens, and as text (parts.rawOperands).
  const TParts& parts;

  std::vector<TGpToken>& Tokens() const { return *tokens; }
  size_t From() const { return parts.operands; }
  // The text after the directive's word.
  std::string Operand() const { return text.substr(std::min(parts.rawOperands, text.size())); }
};

// How a program sets its configuration words: __CONFIG or CONFIG, which it
// may not mix.
enum class TConfigForm : uint8_t { None, Value, Settings };

class TDirectives {
 public:
  TDirectives(TShared& shared, TReader& reader, TEncoder& encoder);

  // Before the first statement: the processor the command line names.
  void Start();
  // A line of the program, as its tokens say, text macros put in.
  void AssembleLine(const std::string& text);
  // A directive that reads its operands as text (kReadsText), whose
  // operands start at `rest`; `labelled`: a label stands before it.
  void RunOnText(const TDirectiveRow& row, const std::string& text, size_t rest, bool labelled);
  bool InCblock() const { return inCblock; }
  // A directive or an instruction inside a CBLOCK, where gpasm reads names
  // only: most likely its ENDC is missing.  The CBLOCK ends here, so that
  // the lines after are read as what they are.
  void EndCblockAt(std::string_view what, int column);

  // The directives, one function each.
  void If(const TDirectiveLine& line);
  void Ifdef(const TDirectiveLine& line);
  void Ifndef(const TDirectiveLine& line);
  void Else(const TDirectiveLine& line);
  void Endif(const TDirectiveLine& line);
  void Elif(const TDirectiveLine& line);
  void Define(const TDirectiveLine& line);
  void Undefine(const TDirectiveLine& line);
  void Include(const TDirectiveLine& line);
  void Macro(const TDirectiveLine& line);
  void Endm(const TDirectiveLine& line);
  void Exitm(const TDirectiveLine& line);
  void Local(const TDirectiveLine& line);
  void While(const TDirectiveLine& line);
  void Endw(const TDirectiveLine& line);
  void End(const TDirectiveLine& line);
  void Equ(const TDirectiveLine& line);
  void Set(const TDirectiveLine& line);
  void Variable(const TDirectiveLine& line);
  void Constant(const TDirectiveLine& line);
  void Cblock(const TDirectiveLine& line);
  void Endc(const TDirectiveLine& line);
  void Org(const TDirectiveLine& line);
  void Res(const TDirectiveLine& line);
  void Words(const TDirectiveLine& line);
  void Config(const TDirectiveLine& line);
  void ConfigSettings(const TDirectiveLine& line);
  void Idlocs(const TDirectiveLine& line);
  void IdlocsList(const TDirectiveLine& line);
  void Maxram(const TDirectiveLine& line);
  void Badram(const TDirectiveLine& line);
  void Maxrom(const TDirectiveLine& line);
  void Badrom(const TDirectiveLine& line);
  void List(const TDirectiveLine& line);
  void Nolist(const TDirectiveLine& line);
  void Processor(const TDirectiveLine& line);
  void Radix(const TDirectiveLine& line);
  void Errorlevel(const TDirectiveLine& line);
  void Messg(const TDirectiveLine& line);
  void Error(const TDirectiveLine& line);
  void Title(const TDirectiveLine& line);
  void Subtitle(const TDirectiveLine& line);
  void Space(const TDirectiveLine& line);
  void NoOperands(const TDirectiveLine& line);
  void Relocatable(const TDirectiveLine& line);
  void DebugInfo(const TDirectiveLine& line);
  void Pic18Only(const TDirectiveLine& line);

 private:
  // Classification and dispatch (directives.cpp).
  void WriteConfigBytes();
  void RequireWideFormat();
  void IdlocsByte(const TDirectiveLine& line);
  void WriteIdByte(uint32_t at, uint8_t value);
  // Whether it joined them.
  bool GlueTableMnemonic(std::vector<TGpToken>& tokens, size_t at);
  void AssembleTokens(const std::string& text, std::vector<TGpToken>& tokens);
  // Whether the line's first token is a label, the line done when not.
  bool ClassifyColumnOne(const std::string& text, std::vector<TGpToken>& tokens, TParts& c,
                         size_t& i);
  void Instruction(const std::string& text, std::vector<TGpToken>& tokens, const TParts& c);
  void Directive(const TDirectiveRow& row, const std::string& text, std::vector<TGpToken>& tokens,
                 const TParts& c);
  void CallMacro(const TGpMacro& macro, const std::string& text, const TParts& c);
  void Assignment(const std::string& text, std::vector<TGpToken>& tokens, const TParts& c);
  void IfDefined(bool defined, const TDirectiveLine& line);
  void ReportAfterName(const TGpToken& t, int offset, bool active);
  bool ChecksItsOwnProcessor(const std::string& name) const;
  // The file an INCLUDE names, found, its diagnostics reported; empty when
  // there is none to read.
  std::string IncludedFile(const std::string& operand);
  void ReportAtEnd();

  // Symbols (directives_symbols.cpp).
  void Variables(bool constants, const TDirectiveLine& line);
  void CblockLine(const std::string& text, std::vector<TGpToken>& tokens);

  // Memory and the configuration (directives_memory.cpp).
  void WriteConfigWord(const std::string& text, int32_t address, uint32_t value);
  void ListBytePair(const std::string& text, uint32_t address, uint8_t value, uint8_t other);
  void FinishConfigWordsLater();
  bool ConfigValueTruncated(uint32_t value);
  void OverwriteConfigLater(int32_t address);
  int PendingConfigWord(int32_t address) const;
  bool ConfigFormAllowed(TConfigForm form);
  std::optional<uint32_t> ApplySetting(const std::string& item, int32_t& address);

  // The processor, the listing and messages (directives_listing.cpp).
  void SelectProcessor(const std::string& name, int column);
  void UseProcessor(const TProcessorInfo& info);
  int RadixOrHex(const std::string& word);
  void SetRadix(const std::string& word);
  void SetObjectFormat(const std::string& word);
  void ListLayoutOption(const std::string& word, const std::optional<std::string>& value);
  void Message(bool error, const TDirectiveLine& line);
  void Heading(bool subtitle, const TDirectiveLine& line);

  TShared& shared;
  TReader& reader;
  TEncoder& encoder;
  bool processorFromHost = false;
  int32_t cblockNext = 0;
  bool inCblock = false;
  int cblockLine = 0;           // where the open CBLOCK stands
  bool cblockCutShort = false;  // the last CBLOCK was ended by an error
  bool cblockSeen = false;      // a CBLOCK came before
  // The configuration words set so far, by address; each goes to the
  // object file at the END.
  std::map<int32_t, uint32_t> configWords;
  // An ID byte of a byte-addressed part was written (beyond 16 bits); the
  // ID bytes so far, by address.
  bool wideBytesWritten = false;
  std::map<uint32_t, uint8_t> idBytes;
  // The address the last __IDLOCS wrote, which the next must pass; the
  // next byte IDLOCS writes (0: the first ID byte).
  int64_t lastIdlocs = -1;
  uint32_t nextIdByte = 0;
  TConfigForm configForm = TConfigForm::None;
  // A __CONFIG whose value names what is defined only further down (the
  // header included after it): its word is computed at the END, when every
  // name is known, as gpasm's second pass does.
  struct TConfigLater {
    int32_t address = 0;
    TGpExpr value;
    int column = -1;
    TStatementOrigin origin;
    bool overwritten = false;  // by a later __CONFIG or CONFIG of its word
    bool overWord = false;     // written over a word known to be there
    int afterPending = -1;     // written over this entry of configLater
    // The __CONFIG with a value that overwrites it.
    std::optional<TStatementOrigin> overwrittenAt;
  };
  std::vector<TConfigLater> configLater;
  // The bits of each word that CONFIG settings have set.
  std::map<int32_t, uint32_t> settingBits;
  // The names IFDEF and IFNDEF found undefined: one that is a constant or a
  // label by the END would have changed the condition.
  std::vector<TNameUse> undefinedAtIfdef;
  // The processor symbols a header's check took as defined before a
  // processor was selected: the END verifies that they are.
  std::vector<TNameUse> assumedProcessorSymbols;
  // The tokens of the line being assembled, their storage kept.
  std::vector<TGpToken> lineTokens;
};

}  // namespace asmlib::gpasm
