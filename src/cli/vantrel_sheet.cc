// vantrel-sheet: the sheet command of vantrel-cli, which runs this program
// from its modules folder with the arguments after "sheet".

#include "command_main.h"
#include "sheet_command.h"

int main(int argc, char** argv) { return vantrel::CommandMain(argc, argv, vantrel::SheetCommand); }
