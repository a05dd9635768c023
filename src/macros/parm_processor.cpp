/*
 * Turns the operands of a macro call into values kept per nesting level, then puts them in place
 * of the &names in the body lines. The setup methods must run before substitution at a level,
 * because substitution only reads what they stored. Macro and level are not passed in: they come
 * from the name table's current index and ctx.macroCallDepth, so both must be right beforehand.
 * Errors are queued and the work goes on; only an overlong result makes substitution fail.
 */
#include "macros/parm_processor.h"

#include <cstring>

#include "common/defs.h"
#include "common/format.h"
#include "common/run_context.h"
#include "diag/errors.h"
#include "macros/macro_arguments.h"
#include "macros/macro_context.h"
#include "macros/macro_tables.h"
#include "parse/text_parser.h"

namespace asmlib {

TMacroParmProcessor::TMacroParmProcessor(TMacroContext& macros) : macros(macros), ctx(macros.ctx) {}

bool TPieceSplitter::Next(const char* separators, std::string& piece) {
  return TMacParser::NextWord(text, pos, piece, separators);
}

// Splitting <a,b>,c at commas delivers "<a" first. No '>' ends it, so the text up to '>' is
// fetched from the same splitter and the lost comma put back: the value is "a,b", and the caller's
// next piece is "c".
std::string TMacroParmProcessor::ExtractStringParm(const std::string& token, TPieceSplitter& rest,
                                                   TErrors& errors) {
  std::string value = token.size() > 1 ? token.substr(1) : std::string();
  long last = TMacParser::SkipRevWhite(value);
  if (last >= 0 && value[static_cast<size_t>(last)] == '>') {
    // The '>' and the blanks after it are dropped, while blanks inside the brackets stay.
    value.resize(static_cast<size_t>(last));
  } else {
    std::string more;
    if (rest.Next(">", more))
      value += "," + more;
    else
      errors.QueueError(CRITICAL, BAD_STR_ARG, Format("Matching %c delimiter not found.", '>'));
  }
  return value.substr(0, 100);
}

// An operand of nothing but blanks still counts as an argument; it draws a warning and its value
// is empty.
std::string TMacroParmProcessor::ExtractNormalParm(const std::string& token, TErrors& errors) {
  std::string value = TMacParser::TrimRight(token);
  if (value.empty()) errors.QueueError(WARNING, NULL_ARG, "Null macro argument encountered.");
  return value;
}

void TMacroParmProcessor::SetupActualMacroParms(const std::string& from_source) {
  TMacMNT& names = *macros.mMNT;
  TMacArguments& args = *macros.mMacArgs;
  int16_t macro = names.CurrentIndex();
  int16_t level = ctx.macroCallDepth;
  int16_t max_args = args.NumberOfArgsDefined(macro);
  // Without this, a call with too few arguments would show values left by an earlier call at the
  // same level.
  for (int16_t i = 0; i < max_args; ++i) args.ActParm(level, i).clear();

  std::string work = from_source.substr(0, 100);
  size_t comment = work.find_first_of(";\n");
  if (comment != std::string::npos) work.resize(comment);
  work = TMacParser::TrimRight(work);
  // The label is kept with the macro, so a call without one must erase that of the previous call.
  names.SetExpandedMacroLabel("");

  size_t pos = 0;
  std::string word;
  if (!TMacParser::NextWord(work, pos, word)) return;
  bool haveName = true;
  // The call's label: a first word ending in ':', or one that is not the
  // macro's name (a label written without its colon).  It is kept as
  // written: a colon belongs to the name the label defines.
  if (word.back() == ':' || !EqualNoCase(word.substr(0, kNameLength), names.MacroName(macro))) {
    names.SetExpandedMacroLabel(word.substr(0, kNameLength));
    // Past a label, the next word is taken as the macro's name unchecked. A call that ends here
    // has no operands, but still gets the count check below.
    haveName = TMacParser::NextWord(work, pos, word);
  }
  TPieceSplitter pieces(haveName && pos < work.size() ? work.substr(pos) : std::string());

  int16_t arg_num = 0;
  std::string piece;
  // One piece more than defined is let through so that a surplus is noticed. With 2 defined and 5
  // given, the loop ends at arg_num 3, and the message reports 3.
  while (arg_num <= max_args && pieces.Next(",\n;", piece)) {
    piece = piece.substr(TMacParser::SkipWhite(piece));
    std::string value = !piece.empty() && piece[0] == '<'
                            ? ExtractStringParm(piece, pieces, ctx.errors)
                            : ExtractNormalParm(piece, ctx.errors);
    // The surplus piece comes through here too, so the index is held below kMaxFormalParms even
    // when the macro defines that many.
    if (arg_num < kMaxFormalParms) args.ActParm(level, arg_num) = value.substr(0, kActParmLength);
    ++arg_num;
  }
  if (arg_num < max_args)
    ctx.errors.QueueError(
        CRITICAL, BAD_ARG_COUNT,
        Format("Too few arguments provided (%d instead of %d).", arg_num, max_args));
  else if (arg_num > max_args)
    ctx.errors.QueueError(
        CRITICAL, BAD_ARG_COUNT,
        Format("Too many arguments provided (%d instead of %d).", arg_num, max_args));
}

// Each local name of the macro takes a fresh number, padded to five digits: 7 gives the prefix
// followed by 00007. This has to be done once per expansion, before its lines are substituted.
void TMacroParmProcessor::SetupLocalLabelArgs() {
  TMacArguments& args = *macros.mMacArgs;
  int16_t macro = macros.mMNT->CurrentIndex();
  int16_t locals = args.NumberOfLocalsDefined(macro);
  for (int16_t i = 0; i < locals; ++i)
    args.LabelParmAt(ctx.macroCallDepth, i) =
        args.LabelPrefix() + Format("%05d", args.TakeLabelNumber());
}

// A null result has two meanings, told apart by arg_start: npos means no reference is left, a
// position means a reference whose name is neither a parameter nor a local label.
const std::string* TMacroParmProcessor::GetFormalParmForExpansion(const std::string& source,
                                                                  size_t from, std::string& arg,
                                                                  size_t& arg_start,
                                                                  size_t& arg_end) {
  size_t after = TMacParser::ExtractArg(source, from, arg);
  if (after == TMacParser::npos) {
    arg_start = arg_end = TMacParser::npos;
    return nullptr;
  }
  arg_start = after - arg.size();
  // The reference may have been cut to the name limit. Skipping its remaining characters keeps
  // them from staying in the line behind the value.
  arg_end = after;
  while (arg_end < source.size() && !TMacParser::IsArgDelimiter(source[arg_end])) ++arg_end;

  TMacArguments& args = *macros.mMacArgs;
  int16_t macro = macros.mMNT->CurrentIndex();
  int16_t position = args.FormalArgNumber(arg, macro);
  // Parameters are tried before local labels, so a name defined as both reads as the parameter.
  if (position != -1) return &args.ActParm(ctx.macroCallDepth, position);
  position = args.LocalLabelNumber(arg, macro);
  if (position != -1) return &args.LabelParmAt(ctx.macroCallDepth, position);
  return nullptr;
}

void TMacroParmProcessor::ReplaceFormalParmWithActual(const std::string& interParmText,
                                                      size_t textLen, std::string& expandedSrc,
                                                      const std::string& actualParm) {
  expandedSrc.append(interParmText, 0, textLen);
  expandedSrc += actualParm;
}

// Builds the result in new_src while scanning the untouched source. Inserted values are therefore
// not searched again, and an '&' inside an actual argument stays as it is.
bool TMacroParmProcessor::SubstituteActualParameters(std::string& source, const std::string& keep) {
  if (TMacParser::IsAComment(source)) return true;
  std::string new_src;
  size_t old_arg_end = 0;
  std::string arg;
  size_t arg_start = 0, arg_end = 0;
  for (;;) {
    // The value may be null for a kept placeholder or the address label as well; it counts as
    // undefined only after both have been ruled out below.
    const std::string* value =
        GetFormalParmForExpansion(source, old_arg_end, arg, arg_start, arg_end);
    if (arg_start == TMacParser::npos) break;
    std::string replacement;
    if (!keep.empty() && source.compare(arg_start, keep.size(), keep) == 0) {
      replacement = source.substr(arg_start, arg_end - arg_start);
    } else if (TMacArguments::IsAddressLabelArg(arg)) {
      const std::string& label = macros.mMNT->ExpandedMacroLabel();
      if (label.empty()) {
        ctx.errors.QueueError(CRITICAL, BAD_FORMAL_ARG, "Reference to a non-existent label");
        replacement = arg;
      } else {
        replacement = label;
      }
    } else if (value == nullptr) {
      ctx.errors.QueueError(CRITICAL, BAD_FORMAL_ARG,
                            Format("Parameter <%s> not defined", arg.c_str()));
      // An undefined name goes back into the line after the diagnostic, and the result can still
      // be true.
      replacement = arg;
    } else {
      replacement = *value;
    }
    // Copies the text between the previous reference and this one, then the replacement.
    ReplaceFormalParmWithActual(source.substr(old_arg_end), arg_start - old_arg_end, new_src,
                                replacement);
    old_arg_end = arg_end;
  }
  // The tail after the last reference; a line without references is copied whole here.
  new_src.append(source, old_arg_end, std::string::npos);
  if (!TMacParser::FitsALine(new_src)) {
    ctx.errors.QueueError(
        CRITICAL, NO_MACRO_STORAGE,
        Format("Line too long after substitution in macro <%s> (max. of %d characters).",
               macros.mMNT->MacroName(macros.mMNT->CurrentIndex()).c_str(), kLineLength));
    return false;
  }
  source = new_src;
  return true;
}

}  // namespace asmlib
