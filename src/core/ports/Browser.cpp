/*
 * The default batch calls each step's own operation in order, records one answer for each success,
 * and stops at the first error, which it returns rather than raises.
 */
#include "core/ports/Browser.h"

namespace quillmere::platform {

DocumentAnswers Document::Run(const std::vector<DocumentStep>& steps) {
  DocumentAnswers done;
  for (const DocumentStep& step : steps) {
    try {
      switch (step.kind) {
        case DocumentStep::Kind::SetBodyStyle:
          SetBodyStyle(step.name, step.value);
          // An empty answer keeps answers aligned with the steps.
          done.answers.emplace_back();
          break;
        case DocumentStep::Kind::TagNameOf:
          done.answers.push_back(TagNameOf(step.name));
          break;
        case DocumentStep::Kind::SetOuterHTML:
          SetOuterHTML(step.name, step.value);
          done.answers.emplace_back();
          break;
        case DocumentStep::Kind::SetValue:
          SetValue(step.name, step.value);
          done.answers.emplace_back();
          break;
      }
    } catch (const RuntimeError& error) {
      // The failing step adds no answer, so answers.size() is its index.
      done.failure = error;
      break;
    }
  }
  return done;
}

}  // namespace quillmere::platform
