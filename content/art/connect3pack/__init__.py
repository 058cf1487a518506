"""The pictures of the UI package connect3pack."""
