"""The pictures of the UI package killmolepack."""
