/*
 * Runs the game in its shipping configuration and returns launch's result.
 */
#include "game/launch/Launch.h"

int main(int argc, char** argv)
{
    return quillmoor::launch(argc, argv, quillmoor::Configuration::Shipping);
}
