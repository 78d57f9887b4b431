"""The game's own little synthesiser: reads sound recipes (.sfx, .tune) and renders them to samples."""
