/*
 * Builds the application object from the command line; what Run returns becomes the exit code.
 */
#include "app/application.h"

int main(int argc, char** argv) {
    return CVelmarisApp(argc, argv).Run();
}
