// The floor for the game's headless start-up: a program that does nothing, linked with every
// library the game links, so that its run time is what loading and relocating them costs.
// `scripts/startup-footprint` compares `velmo --headless --frames 1` with it.
int main() {
    return 0;
}
