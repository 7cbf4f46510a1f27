#include "app/Dispatcher.h"

namespace quillmere {

std::string Dispatcher::MessageFor(const RuntimeError& error) {
  return "Run-time error '" + std::to_string(error.Number()) + "':\n\n" + error.Description();
}

void Dispatcher::Report(const RuntimeError& error) {
  session_.ShowMessage(MessageFor(error));
  if (startingUp_) {
    ended_ = true;
    session_.EndProgram();
  }
}

}  // namespace quillmere
