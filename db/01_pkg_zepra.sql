-- Package ZEPRA.PKG_ZEPRA: the session's company and the user's rights.
-- Both are session state, as on the system's database.
CREATE SCHEMA pkg_zepra;

CREATE FUNCTION pkg_zepra.set_empresa(p_empresa numeric) RETURNS void
LANGUAGE sql AS $$ SELECT set_config('zepra.empresa', p_empresa::text, false) $$;

CREATE FUNCTION pkg_zepra.get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('zepra.empresa', true), '')::numeric $$;

-- Rights of the session: 1 = not allowed; null when never set.
CREATE FUNCTION pkg_zepra.set_direitos(p_no_insert numeric, p_no_update numeric, p_no_delete numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('zepra.no_insert', coalesce(p_no_insert::text, ''), false),
         set_config('zepra.no_update', coalesce(p_no_update::text, ''), false),
         set_config('zepra.no_delete', coalesce(p_no_delete::text, ''), false)
$$;

CREATE FUNCTION pkg_zepra.get_no_insert() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('zepra.no_insert', true), '')::numeric $$;
CREATE FUNCTION pkg_zepra.get_no_update() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('zepra.no_update', true), '')::numeric $$;
CREATE FUNCTION pkg_zepra.get_no_delete() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT nullif(current_setting('zepra.no_delete', true), '')::numeric $$;
