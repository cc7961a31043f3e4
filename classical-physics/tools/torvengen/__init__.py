"""Generator of the classical-physics model documents from their readable source."""
