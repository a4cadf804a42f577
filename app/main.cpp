/*
 * Guards the standard streams before the command line runs and can write.
 */
#include "app/CommandLine.h"
#include "app/StandardStreams.h"

int main(int argc, char** argv)
{
    StandardStreams::Guard();
    return CommandLine::Run(argc, argv);
}
