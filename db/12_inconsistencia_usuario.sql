-- The online accounting inconsistencies as the error form lists them, each
-- row marked with the database user whose session recorded it, so that
-- clearing the list takes only that user's rows.
ALTER TABLE zepra_fis.inconsistencia_contabilizacao ADD COLUMN codigo_empresa numeric;
ALTER TABLE zepra_fis.inconsistencia_contabilizacao ADD COLUMN data timestamp(0);
ALTER TABLE zepra_fis.inconsistencia_contabilizacao ADD COLUMN chave numeric;
ALTER TABLE zepra_fis.inconsistencia_contabilizacao ADD COLUMN especie varchar(60);
ALTER TABLE zepra_fis.inconsistencia_contabilizacao ADD COLUMN descricao_erro varchar(4000);
ALTER TABLE zepra_fis.inconsistencia_contabilizacao ADD COLUMN usuario varchar(30) DEFAULT user;

ALTER TABLE pkg_inconsistencia_contabil.pendente ADD COLUMN codigo_empresa numeric;
ALTER TABLE pkg_inconsistencia_contabil.pendente ADD COLUMN data timestamp(0);
ALTER TABLE pkg_inconsistencia_contabil.pendente ADD COLUMN chave numeric;
ALTER TABLE pkg_inconsistencia_contabil.pendente ADD COLUMN especie varchar(60);

CREATE OR REPLACE FUNCTION pkg_inconsistencia_contabil.grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  INSERT INTO zepra_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, inconsistencia, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, inconsistencia, inconsistencia
    FROM pkg_inconsistencia_contabil.pendente;
  DELETE FROM pkg_inconsistencia_contabil.pendente;
$$;
