/*
 * Passes the arguments, without the program's name, to the server program and returns its exit
 * code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "server_program.h"

int main(int argc, char* argv[]) {
    return tarnwell::devserver::ServerProgram::run(std::vector<std::string>(argv + 1, argv + argc),
                                                   std::cout, std::cerr);
}
