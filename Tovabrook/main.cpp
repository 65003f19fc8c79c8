/*
 * Hands the command line to the application's entry and returns its result as the exit code.
 */
#include "App/AppEntry.h"

int main(int argc, char** argv) { return AppEntry::main(argc, argv); }
