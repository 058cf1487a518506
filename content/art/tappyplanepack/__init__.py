"""The pictures of the UI package tappyplanepack."""
