"""The pictures of the UI package fanfanlepack."""
