#pragma once
// Registers every class of the service objects and advert controllers that content can name, after the
// classes of the libraries below; programs and tests call it once at start-up (later calls do nothing).
void RegisterServicesTypes();
