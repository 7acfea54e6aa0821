// The probe program on the real terminal.
#include "platform/terminal.h"
#include "probe_program.h"

int main() {
  return drawmate::runOnTerminal(drawmate::e2e::runProbe);
}
