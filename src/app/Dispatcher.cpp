/*
 * Reports an error; during start-up it also ends the program, so Run then refuses every handler.
 */
#include "app/Dispatcher.h"

namespace quillmere {

void Dispatcher::Report(const RuntimeError& error) {
  session_.ReportError(error);
  if (startingUp_) {
    ended_ = true;
    session_.EndProgram();
  }
}

}  // namespace quillmere
