#pragma once
// Registers every class of the game flow, interaction, physics toolkit and screens that content can name, after the
// classes of the libraries below; programs and tests call it once at start-up (later calls do nothing).
void RegisterGameTypes();
