/*
 * Turns a term, a term with arguments or a joined list into words for a label, translating nested
 * parts recursively.
 */
#include "ui/dialogs/dialog_text.h"

#include "engine/text/localization.h"
#include "engine/text/text.h"

namespace Korvane::Gushmore {

DialogText DialogText::Join(std::string delimiter, std::vector<DialogText> parts) {
  DialogText joined("");
  joined._delimiter = std::move(delimiter);
  joined._parts = std::move(parts);
  return joined;
}

void DialogText::WriteTo(Text& label) const {
  // A bare term goes to the label as a term; one with arguments, or a joined text, goes in as a
  // finished string.
  if (!_term.empty() && _args.empty()) return label.SetTerm(_term);
  label.SetText(Translate());
}

std::string DialogText::Translate() const {
  if (!_term.empty()) {
    const std::string text = Localization::Translate(_term);
    return _args.empty() ? text : FormatWith(text, _args);
  }
  std::string text;
  // The first part is known by its address and gets no delimiter: parts a, b and c joined with "-"
  // give "a-b-c".
  for (const DialogText& part : _parts) text += (&part == _parts.data() ? "" : _delimiter) + part.Translate();
  return text;
}

}  // namespace Korvane::Gushmore
