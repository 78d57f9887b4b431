// Game sources start here.
